#pragma once
// The factory's part for the named minor characters: the behaviour object of a minor class number, null
// for any other number.

class RTChara;

RTChara* CreateMinorBehaviour(int classNumber);
