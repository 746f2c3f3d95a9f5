#pragma once

class PropLibrary;

/// Defines the models of both catalogues, each to be made when it is first asked for.
void DefineProps();

/// Adds the `PropLibrary`, which it returns, and the `Treasures`.
PropLibrary& AssembleCatalogues();
