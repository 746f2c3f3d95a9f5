// For see-through shapes that are brightest at their silhouettes. The vertex stage calls PassRim().

VARYING vec3 vRimPosition;
VARYING vec3 vRimNormal;

#ifdef VERTEX

void PassRim() {
  vRimPosition = WorldPosition();
  vRimNormal = WorldNormal();
}

#else

// 0 where the surface faces the camera, and 1 where it is seen edge on.
float Rim() { return 1.0 - abs(dot(normalize(vRimNormal), normalize(uCameraPosition - vRimPosition))); }

#endif
