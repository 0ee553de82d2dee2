#include "platform/gfx/GfxMath.h"

#include <cstring>

#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace platform::gfx {

// A row-vector matrix laid out row by row has the same bytes as the column-vector (glm) matrix that
// is its transpose, so the two convert by copying and a*b here is b*a in glm.
namespace {

glm::mat4 ToGlm(const Matrix& m) {
    glm::mat4 g;
    std::memcpy(&g[0][0], &m.m[0][0], sizeof(float) * 16);
    return g;
}

Matrix FromGlm(const glm::mat4& g) {
    Matrix m;
    std::memcpy(&m.m[0][0], &g[0][0], sizeof(float) * 16);
    return m;
}

} // namespace

Matrix MatrixIdentity() {
    return Matrix::Identity();
}

Matrix MatrixMultiply(const Matrix& a, const Matrix& b) {
    return FromGlm(ToGlm(b) * ToGlm(a));
}

Matrix MatrixTranslation(float x, float y, float z) {
    return FromGlm(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)));
}

Matrix MatrixScaling(float x, float y, float z) {
    return FromGlm(glm::scale(glm::mat4(1.0f), glm::vec3(x, y, z)));
}

Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll) {
    const glm::mat4 ry = glm::rotate(glm::mat4(1.0f), yaw, glm::vec3(0, 1, 0));
    const glm::mat4 rx = glm::rotate(glm::mat4(1.0f), pitch, glm::vec3(1, 0, 0));
    const glm::mat4 rz = glm::rotate(glm::mat4(1.0f), roll, glm::vec3(0, 0, 1));
    return FromGlm(ry * rx * rz);
}

Matrix MatrixLookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up) {
    return FromGlm(
        glm::lookAtLH(glm::vec3(eye.x, eye.y, eye.z), glm::vec3(at.x, at.y, at.z), glm::vec3(up.x, up.y, up.z)));
}

Matrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
    return FromGlm(glm::perspectiveLH_ZO(fovY, aspect, zNear, zFar));
}

Vec4 Vec3Transform(const Vec3& v, const Matrix& m) {
    const glm::vec4 r = ToGlm(m) * glm::vec4(v.x, v.y, v.z, 1.0f);
    return Vec4{r.x, r.y, r.z, r.w};
}

} // namespace platform::gfx
