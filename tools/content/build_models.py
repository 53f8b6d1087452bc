"""Writes every model that a file of content/models yields from its `models()`."""
# reads: models world
import recipes

if __name__ == "__main__":
    recipes.build("models", "models")
