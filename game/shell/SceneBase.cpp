/*
 * Holds the out-of-line definition of the scene base's virtual destructor.
 */
#include "game/shell/SceneBase.h"

SceneBase::~SceneBase() = default;
