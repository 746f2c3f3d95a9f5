#pragma once

#include <string_view>

#include "content/models/kit/shape.h"
#include "platform/render/material.h"

/// A lit material that shows "Props/<picture>".
MaterialPtr Pictured(std::string_view picture, float smoothness = 0.3f);
/// The same for paint on another surface, which shows where the picture is clear.
MaterialPtr Stencilled(std::string_view picture);
/// Light or shade that fades out towards its rim, for a `Pool`.
MaterialPtr Haze(Color colour, Blend blend);
/// An oval that lies flat and faces up.
Shape Pool(float width, float depth);
/// A face towards +z that a picture covers once.
Shape Sign(Vec2 size);
Shape RoundSign(float radius);

/// Limp cloth, seen from both sides. `pointAt` is asked for places from 0 to 1 along and across it.
Shape Cloth(int along, int across, const std::function<Vec3(float along, float across)>& pointAt);
