#pragma once
// Matrix helpers with the runtime's conventions: row vectors (p * M), left-handed, depth 0..1.
// Pure functions, safe from any thread.

#include "platform/gfx/GfxTypes.h"

namespace platform::gfx {

Matrix MatrixIdentity();
// out = a * b: a vertex transformed by the result goes through a first, then b.
Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
Matrix MatrixTranslation(float x, float y, float z);
Matrix MatrixScaling(float x, float y, float z);
// Roll about z first, then pitch about x, then yaw about y.
Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
Matrix MatrixLookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up);
Matrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
// (v.x, v.y, v.z, 1) * m.
Vec4 Vec3Transform(const Vec3& v, const Matrix& m);

} // namespace platform::gfx
