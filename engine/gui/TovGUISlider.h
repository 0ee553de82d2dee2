#pragma once

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUIParts.h"

// A horizontal or vertical track with a draggable thumb button over a value range; queues event 6 when
// the value changes. The track is drawn by its listener, the thumb by the thumb's face.
// An empty range or a zero length keeps the thumb at the start and the value where it is.
// Main thread only.

class TovGUISlider : public TovGUIParts {
public:
    // The track's face.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void Load() {}
        virtual void Update() {}
        virtual void Draw(int x, int y) {
            (void)x;
            (void)y;
        }
    };

    TovGUISlider();
    // The inner manager's callback points at this slider: not copyable.
    TovGUISlider(const TovGUISlider&) = delete;
    TovGUISlider& operator=(const TovGUISlider&) = delete;
    ~TovGUISlider() override;

    void SetMouse(TovMouse* mouse) override;
    void SetPosition(int x, int y) override;
    // A maximum below the minimum is logged and taken as equal to it.
    void SetRange(int minimum, int maximum);
    // A negative length is logged and taken as 0.
    void SetLength(int length);
    void SetVertical(bool vertical) { mVertical = vertical; }
    // Clamps to the range, places the thumb and queues event 6, also when the value did not change.
    void SetValue(int value);
    void SetListener(const smart_ptr<Listener>& sliderListener, const smart_ptr<TovGUIButton::Listener>& thumbListener);

    void Update() override;
    void Draw() override;

    int GetValue() const { return mValue; }
    int GetMinimum() const { return mMinimum; }
    int GetMaximum() const { return mMaximum; }
    int GetLength() const { return mLength; }
    bool IsVertical() const { return mVertical; }
    bool IsDragging() const { return mDragging; }
    const TovGUIButton& GetThumb() const { return mThumb; }

private:
    void PlaceThumb();
    void OnThumbEvent(int id, int event);
    int PointerCoordinate() const;

    TovGUIManagerBase mInnerManager;
    smart_ptr<Listener> mListener;
    TovGUIButton mThumb;
    int mMinimum = 0;
    int mMaximum = 1;
    int mLength = 10;
    int mValue = 0;
    bool mVertical = false;
    bool mDragging = false;
    int mGrabOffset = 0;
};
