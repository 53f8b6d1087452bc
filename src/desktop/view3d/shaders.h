#pragma once

// The shading language is the oldest that every desktop driver takes. Without a graphics card each pixel is
// paid for by the processor, so all that can be is worked out per vertex.
namespace desktop::shaders {

// The one material of all models. SCENERY leaves out joints and the flash, SHADE adds a map's shadows, and
// DISSOLVE is kept apart because a shader that may discard is slower. SEE_THROUGH, for the scenery near the
// line from the eye to the focus, leaves out more of what stands above the ground the nearer it is to that
// line.
inline constexpr char kModelVertex[] = R"(
attribute vec3 position;
attribute vec3 normal;
attribute vec4 color;
attribute vec4 traits;  // joint, slot, ripple
uniform mat4 viewProjection;
uniform vec4 joints[96];  // three rows each
uniform vec3 slots[16];
uniform vec3 eye, towardsLight, keyLight, ambient;
uniform vec2 fog;  // start, and one over its depth
uniform float time, flash;
uniform vec4 shadeArea;
varying vec4 lit;  // the fourth is the fog
#if defined(SHADE) || defined(DISSOLVE)
varying vec3 spot;
#endif
#ifdef SEE_THROUGH
uniform vec4 focus;  // and the reach around the line to it
varying float veil;
#endif

void main() {
#ifdef SCENERY
  const int row = 0;
#else
  int row = int(traits.x) * 3;
#endif
  vec4 x = joints[row], y = joints[row + 1], z = joints[row + 2];
  vec4 local = vec4(position, 1.0);
  vec3 world = vec3(dot(x, local), dot(y, local), dot(z, local));
  vec3 facing = normalize(vec3(dot(x.xyz, normal), dot(y.xyz, normal), dot(z.xyz, normal)));
  gl_Position = viewProjection * vec4(world, 1.0);

  float toEye = max(dot(facing, normalize(eye - world)), 0.0);
  vec3 light = ambient * (0.86 + 0.14 * facing.y) + keyLight * 0.5 * max(dot(facing, towardsLight), 0.0);
#ifndef SCENERY
  light += 0.1 * toEye;  // lifts figures off the ground they stand on
#endif
  vec3 shown = color.rgb * slots[int(traits.y)] * mix(light, vec3(1.1), color.a);
  shown *= 1.0 + traits.z * 0.11 * sin(time * 1.5 + world.x * 1.3 + world.z * 0.7) * cos(time + world.z * 1.1);
#ifndef SCENERY
  shown = mix(shown, vec3(1.0, 0.97, 0.9), flash * (0.95 - 0.55 * toEye));
#endif
  lit = vec4(shown, (gl_Position.w - fog.x) * fog.y);
#ifdef SHADE
  bool ground = position.y < 0.29 && position.y > -1.5;
  spot = vec3((position.xz - shadeArea.xy) / shadeArea.zw, ground ? 1.0 - color.a : 0.0);
#elif defined(DISSOLVE)
  spot = position * 11.0 + 0.37;
#endif
#ifdef SEE_THROUGH
  // Within a cone that opens from the focus towards the eye, and above the ground that the focus stands on.
  vec3 line = focus.xyz - eye;
  float along = dot(world - eye, line) / dot(line, line);
  float aside = length(world - eye - along * line);
  float reach = focus.w * clamp((1.0 - along) * length(line) / 2.5, 0.35, 1.0);
  bool before = along < 0.98 && world.y > focus.y - 0.6;
  veil = before ? clamp(2.0 * (1.0 - aside / reach), 0.0, 1.0) : 0.0;
#endif
})";

inline constexpr char kModelFragment[] = R"(
uniform vec3 fogColor;
uniform vec4 dissolve;  // the edge's colour, and how much is gone
uniform sampler2D shade;
varying vec4 lit;
#if defined(SHADE) || defined(DISSOLVE)
varying vec3 spot;
#endif
#ifdef SEE_THROUGH
varying float veil;
#endif

void main() {
  vec3 shown = lit.rgb;
#ifdef SHADE
  shown *= 1.0 - texture2D(shade, spot.xy).a * spot.z * vec3(0.38, 0.33, 0.2);
#elif defined(DISSOLVE)
  float left = fract(sin(dot(floor(spot), vec3(12.9, 78.2, 37.7))) * 437.585) - dissolve.a;
  if (left < 0.0) discard;
  if (left < min(dissolve.a, 0.18)) shown = dissolve.rgb;
#endif
#ifdef SEE_THROUGH
  // An even scatter of holes, which needs neither sorting nor blending.
  float grain = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
  if (grain < 0.75 * veil) discard;
#endif
  gl_FragColor = vec4(mix(shown, fogColor, clamp(lit.a, 0.0, 1.0)), 1.0);
})";

inline constexpr char kStrokeVertex[] = R"(
attribute vec3 position;
attribute vec2 traits;  // the place in the atlas
attribute vec4 color;
uniform mat4 viewProjection;
varying vec2 uv;
varying vec4 ink;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  uv = traits;
  ink = color;
})";

inline constexpr char kStrokeFragment[] = R"(
uniform sampler2D atlas;
varying vec2 uv;
varying vec4 ink;

void main() { gl_FragColor = texture2D(atlas, uv) * ink; })";

inline constexpr char kSkyVertex[] = R"(
attribute vec2 position;
uniform vec3 right, up, forward;
varying vec3 ray;

void main() {
  gl_Position = vec4(position, 1.0, 1.0);
  ray = forward + right * position.x + up * position.y;
})";

inline constexpr char kSkyFragment[] = R"(
uniform vec3 below, horizon, top;
varying vec3 ray;

void main() {
  vec3 way = normalize(ray);
  float rise = min(abs(way.y) * 1.8, 1.0);
  vec3 shown = mix(horizon, way.y > 0.0 ? top : below, rise * (2.0 - rise));
#ifdef STARS
  vec3 cell = floor(way * 90.0);
  float chance = fract(sin(dot(cell, vec3(12.9, 78.2, 37.7))) * 437.585);
  shown += step(0.96, chance) * max(1.0 - 4.0 * length(way * 90.0 - cell - 0.5), 0.0) * 2.0 * rise;
#endif
  gl_FragColor = vec4(shown, 1.0);
})";

}  // namespace desktop::shaders
