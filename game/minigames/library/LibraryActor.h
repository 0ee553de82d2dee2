#pragma once
// A figure standing on the library floor: the background moves it and draws it among the others in depth
// order (further up the screen first). Main thread only.

class LibraryActor {
public:
    virtual ~LibraryActor() = default;
    virtual void GetSortPosition(int& x, int& y) const = 0;
    virtual void Move() = 0;
    virtual void Draw() = 0;
};
