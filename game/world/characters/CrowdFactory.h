#pragma once
// The factory's part for the crowd: the behaviour object of a crowd class number (the number of the
// class that serves a range of ids), null for any other number.

class RTChara;

RTChara* CreateCrowdBehaviour(int classNumber);
