#pragma once
// The plate at the bottom left naming the map object under the cursor: its name, festival role and club,
// each on its own line when it has one, centred on the plate. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "engine/text/TovFontDrawer.h"

#include <string_view>
#include <vector>

class NamePlate : public TovGameObject {
public:
    static constexpr int kPlateX = 64;
    static constexpr int kPlateY = 436;
    static constexpr int kTextCentreY = 438;
    static constexpr int kLineHeight = 16;

    NamePlate() = default;

    int Init() override;
    void Move() override {}
    void Draw() override;

    // Shows the plate with the lines the object has (also with none). A role or club outside its table
    // gives no line.
    void Set(int id, int role, int club);
    void Clear() { mVisible = false; }

    bool IsVisible() const { return mVisible; }
    int GetLineCount() const { return static_cast<int>(mLines.size()); }

    // The texts of the plate's tables; empty for 0 and for numbers outside them.
    static std::string_view RoleText(int role);
    static std::string_view ClubText(int club);
    // Where line i of n starts for a line w pixels wide: centred on the plate, the block of lines
    // centred on its text row.
    static int LineX(int width) { return kPlateX - width / 2; }
    static int LineY(int lines, int i) { return kTextCentreY - 8 * lines + kLineHeight * i; }

private:
    TovSprite mPlate;
    TovFontDrawer mName;
    TovFontDrawer mRole;
    TovFontDrawer mClub;
    bool mVisible = false;
    std::vector<TovFontDrawer*> mLines;
};
