// Draws casters into a shadow map.

#ifdef VERTEX

void main() { gl_Position = ToClip(WorldPosition()); }

#else

void main() {}

#endif
