"""Writes every effect that a file of content/effects yields from its `effects()`."""
# reads: effects world
import recipes

if __name__ == "__main__":
    recipes.build("effects", "effects")
