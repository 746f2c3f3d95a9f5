#pragma once

/// Defines the models of both catalogues, each to be made when it is first asked for.
void DefineProps();

/// Adds the `PropLibrary` and the `Treasures`.
void AssembleCatalogues();
