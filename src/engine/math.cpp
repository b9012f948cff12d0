/*
 * Holds the longer conversions and products of the math types: hex text to and from colour
 * channels, Euler angles to and from quaternions, and the composition and inversion of affine
 * matrices. Both products apply the right-hand operand first, and Euler() and ToEuler() rely on
 * the same y * x * z order, so a change to one must be matched in the other.
 */
#include "engine/math.h"

#include <cstring>

namespace rp {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color* out) {
  if (!text || text[0] != '#') return false;
  // The length excludes '#'. Checking it before the loop keeps the digit reads inside the string.
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 1 and is overwritten only by an eight-digit text: "#FF8000" gives about {1,
  // 0.502, 0, 1}.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    ch[i] = float(hi * 16 + lo) / 255.0f;
  }
  *out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

uint32_t Color::ToRGBA8() const {
  // Clamps first, so a channel above 1 cannot spill into its neighbour's byte. {1, 0.5, 0, 1}
  // packs to 0xFF8000FF, as 127.5 rounds to 128.
  auto c = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255.0f)); };
  return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

Quat Quat::Euler(Vec3 deg) {
  // q = qy * qx * qz, so z is applied first.
  float hx = deg.x * kDeg2Rad * 0.5f, hy = deg.y * kDeg2Rad * 0.5f, hz = deg.z * kDeg2Rad * 0.5f;
  Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Vec3 Quat::ToEuler() const {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  float m12 = 2 * (y * z - w * x);  // R[1][2]
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.9999f) {
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  } else {
    // Near x = 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y takes
    // the whole turn: {90, 30, 10} reads back as about {90, 20, 0}.
    ey = std::atan2(-(2 * (x * z - w * y)), 1 - 2 * (y * y + z * z));
    ez = 0;
  }
  auto norm = [](float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle such as -0.0001 wraps to just under 360; this makes it read as 0.
    if (d >= 359.9995f) d = 0;
    return d;
  };
  return {norm(ex * kRad2Deg), norm(ey * kRad2Deg), norm(ez * kRad2Deg)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  // t is twice the cross product of (x, y, z) and v; the result is v + w * t + (x, y, z) cross t,
  // which holds for a unit quaternion.
  float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
  return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Vec3 ax = r.Rotate({1, 0, 0}) * s.x, ay = r.Rotate({0, 1, 0}) * s.y, az = r.Rotate({0, 0, 1}) * s.z;
  Mat4 out;
  out.m[0] = ax.x; out.m[1] = ax.y; out.m[2] = ax.z;
  out.m[3] = ay.x; out.m[4] = ay.y; out.m[5] = ay.z;
  out.m[6] = az.x; out.m[7] = az.y; out.m[8] = az.z;
  out.m[9] = t.x; out.m[10] = t.y; out.m[11] = t.z;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    Vec3 v{o.m[c * 3], o.m[c * 3 + 1], o.m[c * 3 + 2]};
    // The first three columns are directions and must not pick up the translation; the fourth is
    // the origin, a point.
    Vec3 out = c < 3 ? MultiplyVector(v) : MultiplyPoint(v);
    r.m[c * 3] = out.x; r.m[c * 3 + 1] = out.y; r.m[c * 3 + 2] = out.z;
  }
  return r;
}

Mat4 Mat4::Inverse() const {
  const float a = m[0], b = m[3], c = m[6], d = m[1], e = m[4], f = m[7], g = m[2], h = m[5], i = m[8];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  // A flattened transform, such as one with a scale of 0 on an axis, has no inverse; the result is
  // then the identity.
  if (std::fabs(det) < 1e-12f) return r;
  float inv = 1.0f / det;
  float n[9] = {A * inv, -(b * i - c * h) * inv, (b * f - c * e) * inv,
                B * inv, (a * i - c * g) * inv, -(a * f - c * d) * inv,
                C * inv, -(a * h - b * g) * inv, (a * e - b * d) * inv};
  // n is row-major inverse of the 3x3; store column-major.
  r.m[0] = n[0]; r.m[3] = n[1]; r.m[6] = n[2];
  r.m[1] = n[3]; r.m[4] = n[4]; r.m[7] = n[5];
  r.m[2] = n[6]; r.m[5] = n[7]; r.m[8] = n[8];
  // Undoes the translation in the inverted axes: for scale 2 and origin x = 10, the inverse has
  // scale 0.5 and origin x = -5.
  Vec3 t = r.MultiplyVector({m[9], m[10], m[11]});
  r.m[9] = -t.x; r.m[10] = -t.y; r.m[11] = -t.z;
  return r;
}

}  // namespace rp
