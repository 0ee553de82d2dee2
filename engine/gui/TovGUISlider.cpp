/*
 * Runs a slider made of a track listener and a thumb button in an inner manager. The value maps
 * linearly onto mLength pixels from the slider position, horizontally or vertically, and
 * PlaceThumb moves the thumb to match after each setter. Pressing the thumb starts a drag that
 * Update turns into values; the drag ends on a click or on leaving the thumb.
 */
#include "engine/gui/TovGUISlider.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "engine/util/TovMouse.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int kThumbId = 1;
} // namespace

TovGUISlider::TovGUISlider() {
    mInnerManager.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<TovGUISlider>(this, &TovGUISlider::OnThumbEvent)));
}

TovGUISlider::~TovGUISlider() = default;

void TovGUISlider::SetMouse(TovMouse* mouse) {
    mMouse = mouse;
    mThumb.SetMouse(mouse);
}

void TovGUISlider::SetPosition(int x, int y) {
    mX = x;
    mY = y;
    PlaceThumb();
}

void TovGUISlider::SetRange(int minimum, int maximum) {
    if (maximum < minimum) {
        TovLog::Printf("TovGUISlider::SetRange: maximum %d below minimum %d, range made empty", maximum, minimum);
        maximum = minimum;
    }
    mMinimum = minimum;
    mMaximum = maximum;
    PlaceThumb();
}

void TovGUISlider::SetLength(int length) {
    if (length < 0) {
        TovLog::Printf("TovGUISlider::SetLength: negative length %d taken as 0", length);
        length = 0;
    }
    mLength = length;
    PlaceThumb();
}

void TovGUISlider::SetValue(int value) {
    // ValueChanged is queued even when the clamped value equals the old one.
    mValue = std::clamp(value, mMinimum, mMaximum);
    PlaceThumb();
    QueueEvent(kGUIEventValueChanged);
}

void TovGUISlider::SetListener(const smart_ptr<Listener>& sliderListener,
                               const smart_ptr<TovGUIButton::Listener>& thumbListener) {
    mThumb.SetListener(thumbListener);
    mListener = sliderListener;
    if (Listener* track = mListener.Get()) {
        track->Load();
    }
    mInnerManager.AddParts(kThumbId, &mThumb);
}

void TovGUISlider::PlaceThumb() {
    const std::int64_t range = std::int64_t{mMaximum} - mMinimum;
    // An empty range has no positions to spread over the track: the thumb stays at its start.
    const std::int64_t offset = range > 0 ? (std::int64_t{mValue} - mMinimum) * mLength / range : 0;
    if (mVertical) {
        mThumb.SetPosition(mX, static_cast<int>(mY + offset));
    } else {
        mThumb.SetPosition(static_cast<int>(mX + offset), mY);
    }
}

int TovGUISlider::PointerCoordinate() const {
    return mVertical ? mMouse->GetY() : mMouse->GetX();
}

void TovGUISlider::OnThumbEvent(int id, int event) {
    (void)id;
    switch (event) {
    case kGUIEventPress:
        if (mMouse != nullptr) {
            mDragging = true;
            // Storing the thumb position minus the pointer keeps the thumb at the same distance
            // from the pointer during the drag instead of jumping to it.
            mGrabOffset = (mVertical ? mThumb.GetY() : mThumb.GetX()) - PointerCoordinate();
        }
        break;
    case kGUIEventLeave:
    case kGUIEventClick:
        mDragging = false;
        break;
    default:
        // A release while the pointer is off the thumb keeps the drag going.
        break;
    }
}

void TovGUISlider::Update() {
    smart_ptr<Listener> keep(mListener);
    if (Listener* track = keep.Get()) {
        track->Update();
    }
    mInnerManager.Update();

    // Drag handling comes after the inner manager, so a press or click seen this frame has already
    // set mDragging. A zero length would divide by zero below.
    if (!mDragging || mMouse == nullptr || mLength <= 0) {
        return;
    }
    const std::int64_t range = std::int64_t{mMaximum} - mMinimum;
    const std::int64_t origin = mVertical ? mY : mX;
    // The bias of length / (range + 1) lets a value be reached a little before its exact pixel.
    std::int64_t f = std::int64_t{PointerCoordinate()} + mGrabOffset + mLength / (range + 1) - origin;
    f = std::clamp<std::int64_t>(f, 0, mLength);
    // Example: range 0 to 10 and length 110 give a bias of 10. With the pointer 45 pixels past the
    // origin and no grab offset, f is 55 and the value is 5; without the bias it would be 4.
    const int value = static_cast<int>(mMinimum + f * range / mLength);
    if (value == mValue) {
        return;
    }
    mValue = value;
    PlaceThumb();
    QueueEvent(kGUIEventValueChanged);
}

void TovGUISlider::Draw() {
    if (Listener* track = mListener.Get()) {
        track->Draw(mX, mY);
    }
    mInnerManager.Draw();
}
