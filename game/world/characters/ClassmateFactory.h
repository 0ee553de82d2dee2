#pragma once
// The factory's part for the classmates 1 to 12 and 20 to 38: the behaviour object of such a class number,
// null for any other number.

class RTChara;

RTChara* CreateClassmateBehaviour(int classNumber);
