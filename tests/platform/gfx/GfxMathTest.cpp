// The matrix helpers against matrices worked out by hand from their definitions.
#include "platform/gfx/GfxMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::gfx;

namespace {

constexpr float kPi = 3.14159265358979f;

void ExpectMatrix(const Matrix& actual, const float (&expected)[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual.m[r][c], expected[r][c], 1e-5f) << "row " << r << " column " << c;
}

} // namespace

TEST(GfxMath, TranslationAndScalingKeepTheirValuesInRowThreeAndTheDiagonal) {
    const float t[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {3, -4, 5, 1}};
    ExpectMatrix(MatrixTranslation(3, -4, 5), t);
    const float s[4][4] = {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}};
    ExpectMatrix(MatrixScaling(2, 3, 4), s);
}

TEST(GfxMath, MultiplyAppliesTheLeftMatrixFirst) {
    // (0,0,0) moved by (1,2,3), then doubled: (2,4,6).
    const Vec4 p = Vec3Transform({0, 0, 0}, MatrixMultiply(MatrixTranslation(1, 2, 3), MatrixScaling(2, 2, 2)));
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.y, 4);
    EXPECT_FLOAT_EQ(p.z, 6);
    EXPECT_FLOAT_EQ(p.w, 1);
    const Vec4 q = Vec3Transform({0, 0, 0}, MatrixMultiply(MatrixScaling(2, 2, 2), MatrixTranslation(1, 2, 3)));
    EXPECT_FLOAT_EQ(q.x, 1);
    EXPECT_FLOAT_EQ(q.z, 3);
}

TEST(GfxMath, YawPitchRollRollsThenPitchesThenYaws) {
    // Roll 90: x -> y. Yaw 90: x -> -z, z -> x. Rz(90) * Ry(90), row by row.
    const float m[4][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}};
    ExpectMatrix(MatrixRotationYawPitchRoll(kPi / 2, 0, kPi / 2), m);
    // Pitch 90 takes y to z, then yaw 90 takes z to x.
    const Vec4 v = Vec3Transform({0, 1, 0}, MatrixRotationYawPitchRoll(kPi / 2, kPi / 2, 0));
    EXPECT_NEAR(v.x, 1, 1e-6f);
    EXPECT_NEAR(v.y, 0, 1e-6f);
    EXPECT_NEAR(v.z, 0, 1e-6f);
    // Yaw alone: x goes to -z (left-handed, clockwise seen from above).
    const Vec4 y = Vec3Transform({1, 0, 0}, MatrixRotationYawPitchRoll(kPi / 2, 0, 0));
    EXPECT_NEAR(y.z, -1, 1e-6f);
}

TEST(GfxMath, LookAtLHLooksDownPositiveZ) {
    // eye (320,-240,-10) looking at (320,-240,0), y up: axes unchanged, row 3 = -(x.eye, y.eye, z.eye).
    const float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-320, 240, 10, 1}};
    ExpectMatrix(MatrixLookAtLH({320, -240, -10}, {320, -240, 0}, {0, 1, 0}), m);
    // Looking down +x with y up: view z is world x, view x is world -z.
    const float n[4][4] = {{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}};
    ExpectMatrix(MatrixLookAtLH({0, 0, 0}, {5, 0, 0}, {0, 1, 0}), n);
}

TEST(GfxMath, PerspectiveFovLHMapsNearToZeroAndFarToOne) {
    // fov 90 degrees: yScale 1; aspect 2: xScale 0.5; near 1, far 3: 3/2 and -3/2.
    const float m[4][4] = {{0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1.5f, 1}, {0, 0, -1.5f, 0}};
    ExpectMatrix(MatrixPerspectiveFovLH(kPi / 2, 2, 1, 3), m);
    const Vec4 nearPoint = Vec3Transform({0, 0, 1}, MatrixPerspectiveFovLH(kPi / 2, 2, 1, 3));
    EXPECT_NEAR(nearPoint.z / nearPoint.w, 0, 1e-6f);
    const Vec4 farPoint = Vec3Transform({0, 0, 3}, MatrixPerspectiveFovLH(kPi / 2, 2, 1, 3));
    EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-6f);
}
