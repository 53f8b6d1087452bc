"""Writes every controller that a file of content/clips yields from its `controllers()`."""
# reads: clips world
import recipes

if __name__ == "__main__":
    recipes.build("clips", "controllers")
