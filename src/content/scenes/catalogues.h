#pragma once

class PropLibrary;

/// Defines the models of both catalogues, each to be made when it is first asked for.
void DefineProps();

/// Adds the `PropLibrary`, which it returns, and the `Treasures`.
PropLibrary& AssembleCatalogues();
/// A `PropLibrary` of the lantern alone, at that height. The title needs no other prop, so the other models are made
/// when the game scene first loads, not before the title shows.
PropLibrary& AssembleTitleCatalogue(float lanternHeight);
