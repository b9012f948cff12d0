"""Shared building blocks for the game's generated vector art."""
