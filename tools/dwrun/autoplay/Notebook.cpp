#include "tools/dwrun/autoplay/Notebook.h"

namespace {

constexpr int kWholeAfternoon = 240;

// Someone to meet at a place from one time to another (minutes from 14:00), for some days.
constexpr NotebookEntry Meet(std::string_view phrase, int place, int from, int to, int days, std::string_view look) {
    return NotebookEntry{phrase, place, from, to, false, days, false, false, look, false};
}
// The same, counted from when the words are read.
constexpr NotebookEntry MeetNow(std::string_view phrase, int place, int to, std::string_view look) {
    return NotebookEntry{phrase, place, 0, to, true, 1, false, false, look, false};
}
// A place to be at a time, without a word to anyone meanwhile.
constexpr NotebookEntry BeThere(std::string_view phrase, int place, int from, int to, int days) {
    return NotebookEntry{phrase, place, from, to, false, days, true, false, "", false};
}
// A place to look round once a day, some days on.
constexpr NotebookEntry Visit(std::string_view phrase, int place, int days, std::string_view look = "") {
    return NotebookEntry{phrase, place, 0, kWholeAfternoon, false, days, false, true, look, false};
}
constexpr NotebookEntry FromTomorrow(NotebookEntry entry) {
    entry.fromTomorrow = true;
    return entry;
}
// The entry names one person the hero knows by face.
constexpr NotebookEntry With(int who, NotebookEntry entry) {
    entry.who = who;
    return entry;
}
// Someone to see later today: from `from` to `to` minutes after the words are read.
constexpr NotebookEntry Later(std::string_view phrase, int place, int from, int to, std::string_view look) {
    return NotebookEntry{phrase, place, from, to, true, 1, false, false, look, false};
}
// A visit for the end of the afternoon, from 16:15, once the day's timed errands before four have had their turn;
// as an appointment replaces only one of the same place, minute and person, it keeps beside a visit of the same place that
// other words named.
constexpr NotebookEntry Late(NotebookEntry entry) {
    entry.fromMinute = 135;
    return entry;
}
// The appointment ends at `to` minutes (a visit before a time the words name).
constexpr NotebookEntry Until(int to, NotebookEntry entry) {
    entry.toMinute = to;
    return entry;
}
// The appointment starts at `from` minutes (a visit after a time the words name).
constexpr NotebookEntry From(int from, NotebookEntry entry) {
    entry.fromMinute = from;
    return entry;
}
// The words tell that the errand with `who` is done (at `place`, where it ended): its appointments are dropped.
constexpr NotebookEntry Done(int who, std::string_view phrase, int place) {
    NotebookEntry entry = Visit(phrase, place, 1);
    entry.who = who;
    entry.done = true;
    return entry;
}
// A place to look round once tonight: the night's clock stands still, so only the visit itself ends it.
constexpr NotebookEntry Tonight(std::string_view phrase, int place, std::string_view look) {
    NotebookEntry entry = Visit(phrase, place, 1, look);
    entry.tonight = true;
    return entry;
}

// The class rep, whom the hero met on his first day; the club member who fetches object 28's box, the box, and
// the thread it lacks, as the hero sees them.
constexpr int kClassRep = 21;
constexpr int kClubMember = 340;
constexpr int kClubBox = 521;
constexpr int kThread = 522;
// Object 20, who wants to climb the wall, the staff on the roof, her senior, and the music-room girl who holds
// the rope.
constexpr int kClimber = 20;
constexpr int kRoofStaff = 503;
constexpr int kSenior = 346;
constexpr int kRopeHolder = 25;

// Object 28 after she joined, the librarian (object 29) who lends the pattern book, the book's shelf (prop 523) and
// the charm she loses (prop 525, on the first night only).
constexpr int kHandicraftSenior = 28;
constexpr int kLibrarian = 29;
constexpr int kPatternBookShelf = 523;
constexpr int kCharm = 525;
// The second night's clue in the science room (prop 532) and the rope it leads to in the library (prop 533).
constexpr int kNightClue = 532;
constexpr int kNightRope = 533;

// A spot on the floor to stand on once a day, from one time to another, for some days: the look brings it into view
// from where the hero comes in, and (x, y) is where it shows on the screen then.
constexpr NotebookEntry StandAt(std::string_view phrase, int place, int from, int to, int days, std::string_view look,
                                int x, int y) {
    NotebookEntry entry = Meet(phrase, place, from, to, days, look);
    entry.spotX = x;
    entry.spotY = y;
    return entry;
}

// The places named in the sample story's words: 1 the playground, 2 the gym, 3 the empty classroom, 4 the back
// yard, 6 the club rooms, 7 the special wing, 8 the classroom wing, 9 the rabbit hutch, 10 the music room, 11 the
// entrance hall, 12 the science room, 13 the corridor, 15 the library, 16 the roof, 17 the old building, 18 the
// courtyard. A look (Notebook.h) names the corner as seen from where the hero comes in.
constexpr NotebookEntry kEntries[] = {
    // The keys of the school, all at the entrance hall (place 11): the class rep's seat in view of its entry,
    // the box a little left, the senior's walk a little down.
    Visit("昇降口で声をかけてみよう", 11, 2, "3"),
    MeetNow("委員長の席まで届けて", 11, 30, "."),
    MeetNow("昇降口の箱を持っていって", 11, 30, "0"),
    MeetNow("なくさないうちに届けよう", 11, 30, "3"),
    // What object 3 lost (prop 520) and the baseball club's ball (prop 504) lie in view of the gym's entry: looked
    // for by sight, as a look round the gym may turn the view away from them.
    With(520, Visit("体育館で落とし物", 2, 3, ".")),
    With(kClubBox, Visit("体育館で見かけたら", 2, 3)),
    With(504, Visit("体育館のベンチの下", 2, 3, ".")),
    With(kThread, Visit("この体育館のどこかに", 2, 2)),
    // Object 340 of her club waits for the thread two screens up from the gym's entry and its props, from the day
    // she came to fetch the box on.
    With(kClubMember, Visit("取りに来た部員に渡そう", 2, 3, "22")),
    With(kClubMember, MeetNow("体育館に来ているはずだ", 2, 60, "22")),
    // Object 28 at her seat on place 11 (a screen left of its entry) once she has joined: the day after, her mail
    // comes at 16:00 and her ask a minute later; the pattern book's shelf stands far up in the library (place 15),
    // lent once the librarian (far down and right of it) has joined. Her talk with the class rep needs him at his seat,
    // before his round at 15:00; then she walks to her club room's window (far up from place 6's entry), where she
    // is some minutes after the hero.
    With(kHandicraftSenior, FromTomorrow(Meet("四時過ぎ、昇降口の席", 11, 121, 135, 2, "0"))),
    With(kHandicraftSenior, Meet("四時を過ぎたら、また来て", 11, 121, 135, 2, "0")),
    // The shelf is looked at every day until the book is lent: the librarian may join days after the ask.
    With(kPatternBookShelf, Visit("図書室の奥の棚", 15, 10, "1222")),
    Done(kPatternBookShelf, "古い図案帳を借りた", 15),
    With(kLibrarian, MeetNow("図書委員に断らないと", 15, 20, "1133333")),
    With(kHandicraftSenior, Visit("席にいる先輩に届けよう", 11, 3, "0")),
    With(kHandicraftSenior, FromTomorrow(Visit("明日、また昇降口の席に来て", 11, 2, "0"))),
    // Her talk with the class rep is the one chance of that afternoon: until it she walks with the hero, and nobody
    // else can. So is her thanks after the night, which lets her go.
    With(kHandicraftSenior, FromTomorrow(Meet("三時になる前に席に来て", 11, 0, 55, 1, "0"))),
    With(kHandicraftSenior, Until(55, FromTomorrow(Visit("三時になる前に席に来て", 11, 3, "0")))),
    With(kHandicraftSenior, Later("部室の窓際で待ってる", 6, 20, 45, "2222")),
    // The first night: she waits at the notice board (place 14, a screen down and right), then in her club room
    // (place 6, far right and up); the charm lies far left and up of place 11's entry.
    With(kHandicraftSenior, Tonight("掲示板の前で待って", 14, "13")),
    With(kHandicraftSenior, Tonight("部室まで持ってきて", 6, "112")),
    With(kCharm, Tonight("昇降口で落とした", 11, "0022")),
    With(kHandicraftSenior, Tonight("部室まで届けよう", 6, "112")),
    With(kHandicraftSenior, FromTomorrow(Meet("明日、昇降口の席で待ってる", 11, 0, 55, 1, "0"))),
    With(kHandicraftSenior, FromTomorrow(Visit("明日、昇降口の席で待ってる", 11, 2, "0"))),
    // Object 3 hurries round the classroom wing for a few minutes before he leaves it for an hour.
    MeetNow("出かける前に、もう一度声をかけて", 8, 6, "."),
    // Who else might help, as the class rep lists them after the keys: object 3 at his desk in view of place 8's
    // entry, object 7 at his post of place 13 (left and up), object 6 at home far left and up in the gym.
    Visit("教室棟の入口近くの席", 8, 2, "."),
    With(7, Visit("渡り廊下の奥にいる倉庫係", 13, 2, "000022")),
    // Object 6 stands in his gym corner from 14:40 on, until he sits down to draw at 16:50 (and before 14:10):
    // watched for there, as a look at a time he has gone to sit would miss him.
    With(6, Meet("体育館の奥で絵の好きな男子", 2, 0, 8, 3, "0000222")),
    With(6, Meet("体育館の奥で絵の好きな男子", 2, 42, 165, 3, "0000222")),
    // Things found for someone: to them at once.
    Visit("教室棟の彼の席まで届けよう", 8, 3),
    // The baseball club practises two screens right of where the hero comes onto the playground, one up.
    Visit("野球部がボールをなくして", 1, 5, "112"),
    // The manager (object 301) walks her round beside object 4: she is the one to hand the ball to, not him.
    With(301, MeetNow("野球部のマネージャーに届けよう", 1, 60, "112")),
    // Said by a club member beside the manager's round: she is in view already.
    With(301, MeetNow("マネージャーに聞いてみて", 1, 30, ".")),
    FromTomorrow(Visit("明日もグラウンドの東で", 1, 3, "112")),
    // Object 6's corner of the special wing lies far left and a little down; he comes a few minutes after the
    // half hour and looks round a while before he sits down to draw. He is watched for, not walked up to: he says
    // he runs off from whoever comes near while he looks round. He goes there every day: the words stand for
    // several days.
    With(6, Meet("三時半になったら、特別棟", 7, 94, 110, 6, "000000000033")),
    With(6, Meet("二時四十分に特別棟", 7, 44, 60, 1, "000000000033")),
    // Object 7's post on place 13: left and up of its entry.
    With(7, FromTomorrow(Visit("明日、渡り廊下に来て", 13, 2, "000022"))),
    // His timetable changes with the weekday, and he names the day's time: he is at the storeroom door, in view of
    // where the hero comes into place 7, from a few minutes after it for ten minutes, then in front of the library
    // (in view of place 15's entry) for half an hour; the storeroom, named last, is kept first. He is asked at his
    // post again the next school day, as the times he names are that day's only; meanwhile whoever comes to the
    // storeroom that day is talked to.
    Meet("特別棟の倉庫に用がある", 7, 20, 190, 1, "."),
    With(7, Meet("今日は二時半から図書室の前", 15, 33, 60, 1, ".")),
    With(7, Meet("今日は四時二十分から図書室の前", 15, 143, 170, 1, ".")),
    With(7, Meet("今日は五時から図書室の前", 15, 183, 210, 1, ".")),
    With(7, Meet("その前、二時二十分に倉庫", 7, 22, 35, 1, ".")),
    With(7, Meet("その前、四時十分に倉庫", 7, 132, 145, 1, ".")),
    With(7, Meet("その前、四時五十分に倉庫", 7, 172, 185, 1, ".")),
    With(7, FromTomorrow(Visit("明日もここで予定を聞いて", 13, 3, "000022"))),
    With(7, MeetNow("特別棟の倉庫にもう一度", 7, 15, ".")),
    With(7, MeetNow("図書室の前で返して", 15, 60, ".")),
    With(7, FromTomorrow(Meet("明日は二時半から図書室の前", 15, 33, 60, 1, "."))),
    With(7, FromTomorrow(Meet("明日は四時二十分から図書室の前", 15, 143, 170, 1, "."))),
    With(7, FromTomorrow(Meet("明日は五時から図書室の前", 15, 183, 210, 1, "."))),
    With(7, FromTomorrow(Meet("休み明けの二時半から図書室の前", 15, 33, 60, 1, "."))),
    // Joined, they are crossed out: their corners are no longer watched.
    Done(6, "看板、ぼくが描く", 7),
    Done(7, "今度はぼくが手伝う", 15),
    With(7, MeetNow("図書室へ行ってみよう", 15, 60, ".")),
    Meet("四時になったら屋上", 16, 120, 180, 12, ""),
    // The second night: the clue lies in view of where the night brings the hero into the science room, the rope in
    // view of where it brings him into the library.
    With(kNightClue, Tonight("理科室を調べてみよう", 12, "")),
    With(kNightRope, Tonight("図書室の窓ぎわを探して", 15, "")),
    // The music-room girl (object 25) once she goes round with the hero: the committee sends him to her spot in
    // view of the entrance hall's entry, where she says more at once. From 17:00 she looks for her score in the
    // library, two screens right and one down of its entry, and stays there until she is met. The next day she
    // keeps away from practice: the rabbit hutch until 15:30, the roof (far left and up) until 16:50, then the back
    // yard, walking all over the hutch's and the yard's ground; met twice, she goes ahead to the courtyard, where
    // she walks all over too. The music teacher (object 182) then waits in the special wing, three screens left and
    // one up of where the hero comes in; after his word the day ends, and she is at her spot the next day: a meeting
    // first thing, as the day's other errands would put off a visit.
    With(25, MeetNow("昇降口の彼女に声をかけて", 11, 60, ".")),
    With(25, Visit("昇降口の彼女に声をかけて", 11, 3, ".")),
    With(25, MeetNow("もう少し、話を聞いて", 11, 30, ".")),
    With(25, Meet("五時を過ぎたら図書室", 15, 182, 238, 3, "113")),
    With(25, Meet("三時半まではウサギ小屋", 9, 0, 85, 2, "")),
    With(25, Meet("三時半を過ぎたら屋上", 16, 95, 165, 2, "00022")),
    With(25, Meet("四時五十分を過ぎたら裏庭", 4, 175, 238, 2, "")),
    With(25, MeetNow("先に中庭へ行ってる", 18, 60, "")),
    With(182, MeetNow("顧問の先生が、特別棟で待ってる", 7, 60, "0002")),
    With(182, Visit("顧問の先生が、特別棟で待ってる", 7, 3, "0002")),
    With(25, FromTomorrow(Meet("昇降口で彼女に伝えて", 11, 0, 30, 2, "."))),
    // Object 20's way to the climbing wall. On the roof she stands, and the staff keeps its store, far left and up
    // of place 16's entry; her bench is in view of the entrance hall's. She is on the roof from 14:15 to 15:00 on
    // the days she names; the staff talks only after three. Her senior (object 346) keeps to the corridor before
    // three and after five, left and up of its entry; the wall and the climbing things lie far left and up there.
    With(kClimber, FromTomorrow(Meet("屋上で待ってる", 16, 15, 58, 1, "000022"))),
    With(kClimber, Meet("二時過ぎから屋上にいる", 16, 15, 58, 1, "000022")),
    With(kRoofStaff, FromTomorrow(Meet("屋上の用務員さんに聞いて", 16, 61, 170, 2, "000022"))),
    With(kRoofStaff, Meet("屋上の用務員さんに会える", 16, 61, 170, 1, "000022")),
    With(kClimber, MeetNow("ベンチの彼女に伝えて", 11, 60, ".")),
    With(kSenior, Meet("三時までは渡り廊下にいる", 13, 0, 58, 1, "0022")),
    With(kSenior, Meet("五時を過ぎたら渡り廊下にもどる", 13, 182, 238, 1, "0022")),
    // She waits on her bench until role group 0 is whole before she asks for the rope: a word with her every day.
    With(kClimber, MeetNow("ベンチの彼女に知らせよう", 11, 60, ".")),
    With(kClimber, Visit("ベンチの彼女に知らせよう", 11, 30, ".")),
    With(kClassRep, MeetNow("委員長にロープを借りて", 11, 60, ".")),
    With(kClassRep, Visit("委員長にロープを借りて", 11, 3, ".")),
    With(kClimber, MeetNow("ロープを彼女に届けよう", 11, 60, ".")),
    With(kClimber, Visit("ロープを彼女に届けよう", 11, 3, ".")),
    With(kClimber, FromTomorrow(Meet("明日、三時前に渡り廊下の壁", 13, 50, 118, 1, "000022"))),
    With(kClimber, Meet("今日は三時前に渡り廊下の壁", 13, 50, 118, 1, "000022")),
    With(kClimber, Later("あとで昇降口で話そう", 11, 5, 150, ".")),
    // Until five backstage helpers have joined she stays by her bench and asks for a word on arriving at school:
    // the day the fifth joins is not one the hero sees, so a look in every day, for as long as the game lasts. Not
    // only as the day starts: the meetings of its first minutes there would often leave no time for it. The
    // gloves' errand (same place and person) takes its place.
    With(kClimber, Visit("学校に来たら、昇降口で声をかけて", 11, 30, ".")),
    // With the gloves she waits on the roof on the next days too: a look there, should that day's meeting be missed.
    With(kClimber, FromTomorrow(Visit("あしたからも屋上にいる", 16, 2, "000022"))),
    With(kRoofStaff, Visit("用務員さんに手袋を借りて", 16, 5, "000022")),
    With(kClimber, MeetNow("手袋を彼女に届けよう", 11, 60, ".")),
    With(kClimber, Visit("手袋を彼女に届けよう", 11, 3, ".")),
    With(kClimber, MeetNow("先に屋上へ行ってる", 16, 90, "000022")),
    // The music-room girl holds the rope on the corridor in the second half of every hour (the first half she is
    // in the gym), left and up of its entry.
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 30, 58, 1, "0022")),
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 90, 118, 1, "0022")),
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 150, 178, 1, "0022")),
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 210, 238, 1, "0022")),
    With(kRopeHolder, MeetNow("もう一度挑戦してみよう", 13, 60, "0022")),
    // The morning after the second night the wall (prop 282, its climbing things in view) is to be climbed again;
    // after a fall it is offered again. Only before the 28th: a few days' tries.
    With(282, Visit("渡り廊下の左奥の壁を調べよう", 13, 3, "0022")),
    // The class rep's festival line once he walks with the hero: his seat in view of place 11's entry, where he
    // wants a talk before 17:00 on the days he names; for the meeting he waits ten minutes in place 11's far
    // corner (tile (4, 6)), a few minutes' walk after his words. The sign is made in place 6, far left and up of
    // its entry, where he and object 280 go some minutes after their words, and object 247 walks; the toolbox
    // (prop 531) lies far up and a little right in the gym; object 280 sits right of place 12's entry. When he first
    // walks with the hero he sends him to stand at place 12's window: the spot object 5 and the science teacher
    // name in the same words (below).
    With(kClassRep, FromTomorrow(Visit("一段落したら、僕の席に声をかけて", 11, 6, "."))),
    With(kClassRep, FromTomorrow(Visit("気が変わったら、僕の席に声をかけて", 11, 3, "."))),
    // The committee beside his seat have word: a look in the next mornings (another partner may hold the word back
    // a day) for the two seated in view of the entry, objects 4 and 3.
    With(4, FromTomorrow(Visit("委員会のみんなが君に話がある", 11, 2, "."))),
    With(3, FromTomorrow(Visit("委員会のみんなが君に話がある", 11, 2, "."))),
    With(kClassRep, Meet("五時までに、もう一度この席に来て", 11, 0, 175, 1, ".")),
    With(kClassRep, FromTomorrow(Meet("明日、五時までに昇降口の席に来て", 11, 0, 175, 3, "."))),
    With(kClassRep, Later("十分だけ待ってる", 11, 2, 12, "0000022")),
    With(kClassRep, FromTomorrow(Visit("明日、昇降口の席で続きを話そう", 11, 1, "."))),
    With(kClassRep, Visit("昇降口の委員長の席へ行こう", 11, 1, ".")),
    With(kClassRep, Later("部室の奥で待ってて", 6, 3, 60, "000222")),
    With(247, MeetNow("部室の部員に、板のことを聞いて", 6, 30, "000222")),
    With(531, Visit("体育館の奥に古い道具箱", 2, 2, "1222")),
    With(280, MeetNow("理科室の先輩に届けよう", 12, 60, "11")),
    With(280, FromTomorrow(Visit("理科室の先輩に届けよう", 12, 2, "11"))),
    With(280, Later("部室で組み立てよう", 6, 2, 60, "000222")),
    With(kClassRep, Visit("仲間がそろったら、また声をかけて", 11, 5, ".")),
    // After the tour: the librarian walks her round far down and right of place 15's entry; she starts at once
    // when asked again. The rabbit keeper (object 32) walks in view of place 9's entry, the feed (object 519) of
    // place 4 too; he asks for it after 17:30 from the next day on, once his round has brought him back a few
    // minutes later. He says "tomorrow" every time he is met before, so his evening is kept from today on: a
    // word with him that afternoon must not put off an evening already due. The swatter lies in view of place
    // 12's entry.
    Visit("図書委員が本の整理の手伝いを探して", 15, 3, "11133"),
    MeetNow("準備ができたら、もう一度声をかけて", 15, 30, "."),
    With(32, Visit("ウサギ小屋の飼育委員も", 9, 4)),
    With(519, Visit("えさの袋なら裏庭", 4, 2)),
    With(32, Meet("五時半を過ぎたら、えさを持って", 9, 215, 238, 4, "")),
    // Object 24 far up and left in place 4 until 16:00, named by the rabbit keeper once he has joined (after his
    // evening game) and by herself when her ask is put off: from the next day on, first thing in the afternoon,
    // before the day's timed meetings take it up.
    With(24, FromTomorrow(Meet("四時までなら、裏庭の奥", 4, 0, 10, 3, "000022"))),
    Visit("ハエたたきなら、理科室", 12, 3),
    // Object 30's round leaves place 12 past its entry about every quarter of an hour.
    BeThere("ハエにつきまとわれている男子", 12, 20, 50, 3),
    // Object 28 at her club room's window (up from its entry) from 14:30 every forty minutes.
    Meet("四十分おきに部室の窓際", 6, 28, 130, 3, "2222"),
    BeThere("五時に音楽室", 10, 165, 182, 5),
    // The helpers the class rep names on the tour, and what they tell the hero themselves. Object 37 walks to
    // place 13 at 14:30 (left and up of its entry) and, once talked to, to place 4 at 16:20 (a little up and left);
    // from the next day on she and her friend wait far up in place 18 (object 514) until 16:00: first thing in the
    // afternoon, before the day's timed meetings take it up. She walks to place 13 every day until then: a week,
    // should the first days be taken by others.
    With(37, Meet("二時半を過ぎると渡り廊下", 13, 35, 80, 7, "022")),
    With(37, Meet("四時二十分を過ぎたら、裏庭", 4, 145, 200, 2, "20")),
    FromTomorrow(With(514, Meet("明日、四時までに中庭", 18, 0, 10, 2, "2222"))),
    FromTomorrow(With(514, Meet("明日は四時までに中庭", 18, 0, 10, 1, "2222"))),
    // Object 23 practises far up and a little right in place 10 from 15:30 on every other day: two days of
    // three hold one, and a week holds three, should the class rep's round take the first.
    With(23, Meet("三時半から音楽室の奥", 10, 95, 120, 7, "2221")),
    // Object 31 practises in the gym after 17:20, seen as object 512 far up and a little left of its entry; kept
    // for days, as the rabbit keeper's evenings may come first.
    With(512, Meet("五時二十分を過ぎると体育館", 2, 205, 235, 6, "0222")),
    // Object 10 up and left in the gym; her notebook (object 506) far up in place 11, taken back to her at once
    // (she was talked to today already, so a visit would pass her by) and on the next days.
    With(10, Visit("忘れ物で困って", 2, 8, "00022")),
    With(506, Visit("昇降口の奥に置き忘れた", 11, 3, "2222")),
    With(10, MeetNow("体育館の斎藤さんに届けよう", 2, 20, "00022")),
    FromTomorrow(With(10, Visit("体育館の斎藤さんに届けよう", 2, 2, "00022"))),
    // After a shelving game that went wrong the librarian (object 29) starts another on her round at once.
    With(29, MeetNow("また手伝ってくれると助かる", 15, 20, "11133")),
    FromTomorrow(With(29, Visit("また手伝ってくれると助かる", 15, 2, "11133"))),
    // News for the class rep at his seat in place 11 (in view of its entry): once the milestone's mail has come
    // (ten minutes after the join), else on the next days.
    With(kClassRep, Visit("委員長にも知らせておこう", 11, 3, ".")),
    With(kClassRep, Later("委員長にも知らせておこう", 11, 12, 60, ".")),
    // The class rep's round after the tour, every day at three until he has talked with the hero in the empty
    // classroom: he is met inside the special wing's storeroom door (in view of place 7's entry) from a few minutes
    // past three, the gym's equipment room (far left and a little up of place 2's entry) from about twenty past and
    // the corridor's lockers (left and up of place 13's) from about twenty to four, ten minutes each. The earliest
    // door is listed last: of the appointments due at once, the last one noted is kept first.
    With(kClassRep, Meet("三時四十分ごろは渡り廊下のロッカー", 13, 100, 109, 3, "0022")),
    With(kClassRep, Meet("三時二十分ごろは体育館の用具室", 2, 81, 90, 3, "0000022")),
    With(kClassRep, Meet("三時過ぎは特別棟の倉庫", 7, 63, 72, 3, ".")),
    // Met there, he waits in the empty classroom (up from its entry) from then on, asking for the hero before half
    // past three, when the teacher beside him goes out for an hour once he has talked with the hero there. Its door
    // opens with the bug club's key, which may come days later: on the next days a look in before half past three,
    // not a wait (he has gone back to his seat once he has talked there). The signboard at the back shelf (prop 530,
    // far up and a little right) is looked at while she is out: a wait there from a few minutes past half past
    // three, once she has walked out, not a visit: a player who has just talked with him there, or looked in on the
    // shelf while she was still there, goes to it again then, and a visit touches nothing touched earlier that day.
    With(kClassRep, MeetNow("空き教室で待ってる", 3, 60, "22")),
    With(kClassRep, FromTomorrow(Until(85, Visit("空き教室で待ってる", 3, 10, "22")))),
    // He waits there all afternoon, though: a day whose early hours go to others still finds him later, and the
    // signboard is looked at the next day then.
    With(kClassRep, FromTomorrow(From(85, Visit("空き教室で待ってる", 3, 10, "22")))),
    // Once he has gone back to his seat, his door is no errand any more: a look in before half past three would
    // only find the teacher at the shelf, and a shelf touched once a day is not looked at again that day.
    Done(kClassRep, "僕は昇降口の席に戻ってる", 3),
    With(530, Meet("三時半から一時間のうちに", 3, 95, 150, 2, "1222")),
    With(530, Meet("三時半過ぎに、また来よう", 3, 95, 150, 2, "1222")),
    // The signboard's news waits at his seat until he walks with the hero (another may walk with him for days).
    With(kClassRep, Visit("委員長の席へ知らせに行こう", 11, 10, ".")),
    With(kClassRep, Later("委員長の席へ知らせに行こう", 11, 12, 60, ".")),
    Done(kClassRep, "看板が見つかったって", 11),
    // Told of the signboard, the class rep calls role group 0 to the classroom (place 19): they stand in a knot at
    // the back, a screen left and one up of its entry, until the evening, and there again from the start of the
    // next days until his question that evening. That day they come in one by one, some only after what they were
    // doing: whichever of them turns up first. Asked again the same day, he names tomorrow: a word with them today
    // is due already.
    MeetNow("教室の左奥へ行って", 19, 40, "02"),
    With(3, FromTomorrow(Visit("教室の左奥へ行って", 19, 3, "02"))),
    With(3, FromTomorrow(Visit("明日も、みんな教室の左奥", 19, 1, "02"))),
    // Role group 1, whose errands wait for the end of the afternoon where they need no time of their own.
    // Object 36 at the batting cage, two and a half screens left of where the hero comes onto the playground and
    // one down; he waits there for another game after a lost one.
    With(36, Late(Visit("打つ相手を探してる部員", 1, 4, "0003"))),
    With(36, Late(Visit("いつでもまた打ちに来い", 1, 3, "0003"))),
    // The fly: object 284 and her friends stand a screen up from the library's entry; the swatter (prop 511) lies in
    // view of place 12's entry. Her words name the swatter last, so it is fetched first (at once: it lies on the
    // way), then taken back to her. The days after the fly, the busiest of the game, leave few late afternoons free,
    // and a visit waits behind those named since: the girls are looked in on from the start of the afternoon, for a
    // week.
    With(284, Visit("入口の女子たちなら", 15, 7, "2")),
    With(284, Visit("持ってきてくれたら、ここで待ってる", 15, 5, "2")),
    With(511, Visit("理科室の入口のすぐそば", 12, 4, ".")),
    With(284, Visit("次こそハエを退治しよう", 15, 3, "2")),
    // The bug club's member (object 194), two screens up from the gym's entry, wants the feed (prop 519, in view of
    // place 4's entry); his key opens place 3, where object 1 stands two screens left and two up.
    With(519, Late(Visit("裏庭の入口の近く", 4, 3, "."))),
    With(194, Late(Visit("体育館の生物部員も", 2, 3, "22"))),
    With(194, Late(Visit("えさを持って、また体育館", 2, 3, "22"))),
    With(1, Visit("空き教室の鍵", 3, 3, "0022")),
    // The relay of letters once role group 0 is complete: prop 526 a screen left and two up from place 18's
    // entry, prop 527 two up from place 13's, object 341 in view of place 9's; then place 17, where object 22
    // comes after five the next day, up and left of the entry.
    With(526, Visit("中庭の奥の棚", 18, 2, "022")),
    With(527, Visit("渡り廊下のベンチ", 13, 2, "22")),
    With(341, Visit("ウサギ小屋の前にいる子", 9, 2, ".")),
    Visit("旧校舎で待ってる", 17, 2),
    // She names that one evening: it comes before the evenings that come round every day. She is there every
    // evening until met, so a few more evenings are kept after it (from a minute later, beside it). She is there
    // from five on: a wait until a quarter past leaves the rest of the evening to the others met then.
    With(22, FromTomorrow(Meet("明日の五時過ぎに、旧校舎", 17, 185, 200, 1, "0002"))),
    With(22, FromTomorrow(Meet("明日の五時過ぎに、旧校舎", 17, 186, 200, 4, "0002"))),
    // Object 22 once she walks with the hero: from the third morning of the walk she waits in the special wing
    // after 17:00 (up and right of its entry); from there she goes ahead to the old building, then back to the
    // classroom (place 19), where her spots lie up and left of the entry. The day after her evening in the old
    // building (802) she waits there all day; the day after the committee is full, in the gym, and the sign
    // painter (object 6) calls the hero to the corridor and then to the special wing. The ones just talked to are
    // met, not visited: a visit passes over a face already talked to today.
    // She waits there from five on, so a wait until a quarter past finds her, and leaves the rest of those evenings
    // to the others met then.
    With(22, FromTomorrow(Meet("三日たったら、五時過ぎに特別棟", 7, 182, 197, 7, "1222"))),
    With(22, MeetNow("先に旧校舎へ行ってる", 17, 60, "0002")),
    With(22, MeetNow("教室で、もう一度声をかけて", 19, 60, "000022")),
    With(22, FromTomorrow(Meet("明日は一日、旧校舎で待ってる", 17, 0, kWholeAfternoon, 1, "0002"))),
    With(22, Visit("体育館で待ってる", 2, 1, "00022")),
    With(6, MeetNow("渡り廊下で呼んでた", 13, 60, ".")),
    With(6, MeetNow("特別棟で続きを話そう", 7, 60, "")),
    // The festival with her: twenty minutes, and the way out of the place she walks him to ends it well.
    Visit("昇降口から外へ出よう", 11, 1),
    // Object 8's dog (object 326) wanders all over place 4 until 15:00 and place 18 from 17:00 (looked for until
    // the rabbit keeper's time, once the dried fish it likes, prop 516, has been fetched from place 12's far corner,
    // thirteen screens right of the entry and two up: between the dog's two times, so that the evening's feeding
    // has it). It has to be fed on two days, and the words may come before the courtyard opens: kept for ten days.
    With(326, Meet("三時までは裏庭をうろうろ", 4, 0, 55, 10, "")),
    With(326, Meet("五時を過ぎたら、中庭", 18, 182, 208, 10, "")),
    With(516, From(60, Visit("理科室の奥の煮干し", 12, 10, "111111111111122"))),
    // The class rep's word at the third milestone: the two places it opens are looked round on the next days.
    Visit("グラウンドの鍵を、また借りてきた", 1, 3),
    Visit("資料室も使えるようになった", 5, 3),
    // The people of places 1 and 5, which the class rep's third milestone opens. Object 5 paces in view of place
    // 5's entry and from a few minutes past three sits on place 12's bench, two screens left of its entry; the
    // teacher who lends her things for the day (object 320) comes by the window, once the hero has stood there; the
    // next morning she sits in the classroom (place 19), far left and up of its entry. The words about the teacher
    // and about taking her things back are read beside her and beside him: their looks start from there (the
    // window five screens right and one down of the bench).
    // She goes there every day from then on, and what the teacher lends is hers for that day only: a few days'
    // tries, each over by the time she would have been met.
    With(5, Meet("三時を過ぎたら理科室に行く", 12, 65, 100, 3, "00")),
    With(320, MeetNow("先生が様子を見に来る", 12, 30, "111113")),
    With(5, MeetNow("ベンチで待ってる彼女に", 12, 60, "000002")),
    With(5, FromTomorrow(Visit("明日、教室の席に来て", 19, 2, "000022"))),
    // Object 38 walks two screens left and two up of place 5's entry; once object 5 has joined she asks for what lies
    // on the fifth shelf from the right, four screens right (and back from there: six left and one up).
    With(38, Visit("また資料室に来て", 5, 8, "0022")),
    With(218, Visit("右から五つ目の棚", 5, 3, "1111")),
    With(38, MeetNow("資料室の彼女に届けよう", 5, 60, "0000002")),
    // Object 12, once she has joined, names object 5, in view of place 5's entry.
    With(5, Visit("資料室の子も困ってた", 5, 3, ".")),
    // Her thanks the next morning are met first thing in the afternoon, before the day's other meetings take it up:
    // she sits there all day, but a visit waits behind every meeting. Once she has joined, she names her friend in
    // place 5 (object 38, two screens left and two up of its entry), who has been waiting for that join.
    With(5, FromTomorrow(Meet("明日、教室の席に来て", 19, 0, 20, 2, "000022"))),
    With(38, Visit("資料室の友だちも", 5, 3, "0022")),
    // The bug club's member (two screens up from the gym's entry), whose key opens place 3, where the class rep waits
    // and the signboard lies: named again by its locked door, he is looked for on the next days from the start of
    // the afternoon (he stands there all afternoon), as the door holds up the class rep's line until then.
    With(194, Visit("鍵なら、体育館の生物部員", 2, 3, "22")),
    // Object 12 stands in view of the playground's entry; one tape measure lies far left and up in place 12, the
    // other four screens up in place 5. The latest words come first: the fetching before the way back.
    With(12, Visit("入口のそばまで持ってきて", 1, 4, ".")),
    With(508, Visit("理科室の左奥の隅", 12, 3, "00022")),
    With(507, Visit("資料室のいちばん奥", 5, 3, "2222")),
    With(12, MeetNow("グラウンドの入口の彼女に届けよう", 1, 60, ".")),
    // Object 9 at the goal, seven screens right of the playground's entry and two down, from 16:10 to 16:50: named
    // where she waits before, not at the goal, where her answer would send the hero back to her every day.
    With(9, Meet("四時十分から、ゴール前", 1, 133, 168, 3, "111111133")),
    // The tour names her too, for the days the playground is open: it is shut from the tour on until a later
    // milestone, and the place select shows when it is open again. Met once her walk out at 16:10 has brought her
    // to the goal (her walk out at 17:20 reaches it only as the afternoon ends; a visit would wait behind every
    // errand named since the tour), until she has joined.
    With(9, Meet("グラウンドに入れる日なら、ゴール前", 1, 140, 168, 30, "111111133")),
    Done(9, "女の子の友達がこんなに", 1),
    // Object 26's laps pass the playground's entry: she is talked to again as she comes by.
    With(26, MeetNow("ひと回りしたら、また声をかけて", 1, 30, ".")),
    // Object 34 runs the track on the right of the playground, eight screens right of its entry, where he rests
    // at the lower end of each lap; the stopwatch (prop 513) lies three screens up in the library.
    With(34, Visit("トラックまで持ってきて", 1, 3, "11111111")),
    With(513, Visit("図書室の奥の机", 15, 3, "222")),
    With(34, MeetNow("トラックの陸上部員に届けよう", 1, 60, "11111111")),
    // He is a target only while he runs, not on his dash back up the track: the next day's word is waited for.
    With(34, FromTomorrow(Meet("明日、いっしょに走って", 1, 5, 60, 2, "11111111"))),
    // Object 27 in the gym a screen up from its entry; the shop's counter (prop 342) two screens down from the
    // playground's.
    With(27, Visit("体育館に持ってきて", 2, 3, "2")),
    With(342, Visit("グラウンドの購買", 1, 3, "33")),
    // Object 33 (three screens right of the gym's entry until four) names no day: she waits for companion 8, whose
    // joining she does not see, and a visit renewed by every word with her would go back to her every day.
    // The window of place 12 that object 5 and the science teacher name, down and right of the entry: after a look
    // three screens right and one down it shows up and right of the middle. Stood on once, the teacher comes by it
    // from 15:00 to 15:30 every day. Both say it in the same words; a few days' tries, as object 5 waits for her
    // things on a few days.
    StandAt("入口から右下の窓際に立っ", 12, 60, 90, 3, "1113", 472, 152),
    // Object 27, asked while the playground is shut, names its opening: the shop's counter (two screens down from
    // its entry) is looked in on every day until it opens (the place select shows when), and it keeps the bread.
    // She asks nothing meanwhile, so her words are not said again: they stand for most of the game.
    With(342, Visit("グラウンドが開いたら", 1, 20, "33")),
    // Object 8 waits for her dog in the gym a few steps from object 33, three screens right of its entry, until
    // 16:00, then in the courtyard, two screens left of object 33 there; object 10 names her when she joins (met at
    // her own corner, so the look from the entry waits for the next days).
    With(8, MeetNow("すぐそこにいる子", 2, 20, ".")),
    With(8, MeetNow("中庭の左の奥で犬を待って", 18, 30, "00")),
    With(8, FromTomorrow(Until(115, Visit("犬を探してる子が困って", 2, 3, "111")))),
    // Object 8's join reminds the hero of object 33: three screens right of the gym's entry until 16:00, then far
    // left and up in the courtyard.
    With(33, Until(115, Visit("仲良くなりたがってた子", 2, 3, "111"))),
    With(33, From(135, Visit("仲良くなりたがってた子", 18, 3, "00022"))),
    // Object 31, once she has joined in the gym's evening, names object 27 by its entry (a screen up).
    With(27, FromTomorrow(Visit("おなかをすかせて", 2, 3, "2"))),
    // The shop names object 34 on the track (eight screens right of the playground's entry), waited for in the
    // first hour, as when object 26 names him.
    With(34, Meet("ストップウォッチを探してた", 1, 5, 60, 3, "11111111")),
    // Errands done: object 8 joins as the dog is fed, object 27 with the bread, object 33 once object 8 has.
    Done(326, "ゴンにごはんをくれてたの", 4),
    Done(516, "ゴンにごはんをくれてたの", 12),
    Done(8, "ゴンにごはんをくれてたの", 18),
    Done(27, "パンだ！", 2),
    Done(342, "パンだ！", 1),
    Done(33, "あの子と仲間になったんだね", 2),
    // The tour's helpers whose words stand for a week: crossed out as they join.
    Done(37, "学園祭の飾りを作ってた", 18),
    Done(514, "学園祭の飾りを作ってた", 18),
    Done(23, "聴きに来てくれたの", 10),
    Done(10, "それそれ！　助かった", 2),
    // Object 26, once she has joined, names her club's runner on the track (object 34, eight screens right of the
    // playground's entry); he is waited for there in the first hour, as he is a target only while he runs and a look
    // in passing may fall on his dash.
    With(34, Meet("トラックで困ってた", 1, 5, 60, 3, "11111111")),
    // Object 5, once she has joined, names her friend (object 38) on her walk two screens left and two up of place
    // 5's entry, whose ask waits for that join.
    With(38, Visit("資料室の友だちも", 5, 5, "0022")),
    // The shop names object 27 with the bread: a screen up from the gym's entry.
    With(27, Visit("パンを欲しがってた", 2, 3, "2")),
    // Object 24, worried about the rabbits in the back yard, sends the hero to their keeper (object 32, in view of
    // the hutch's entry) every time she is met until he has joined: his first word starts his errand. She says it
    // again on every meeting, so a look that day is enough: the days after, his own words hold the evening's errand.
    With(32, Visit("ウサギ小屋の飼育委員を手伝って", 9, 1)),
    // The hungry girl named the playground's opening as the time for the shop's bread: when the class rep says it
    // is open, the shop's counter (two screens down from its entry) is the first thing looked in on there, before
    // the older visits of that place crowd it out.
    With(342, Visit("グラウンドの鍵を、また借りてきた", 1, 2, "33")),
    // Errands said to be done at once are done at once, before the day's other meetings: the fly's way to the
    // library's girls, and the old building the relay of letters ends in (the visits above are kept for when this
    // one fails). What they name is in view of the entry or a look away: a short wait, as a wait lasts to its end.
    // The girls stand close together, the one who answers often behind her friends: each of them is asked in turn.
    MeetNow("すぐ図書室の入口へ", 15, 30, "2"),
    MeetNow("すぐ旧校舎へ行ってみよう", 17, 20, ""),
    // Object 22, met in the classroom or the entrance hall before her evening in the old building, names it again.
    With(22, Meet("今日の五時過ぎに、旧校舎", 17, 185, 200, 1, "0002")),
    // Object 9 wants more girls among the companions first: who has joined since is not counted, so she is looked
    // in on each day while she is at the goal (seven screens right and two down) from her walk out at 16:10, and
    // for days on end, as the day's other errands may take up that half hour.
    With(9, Until(168, From(140, Visit("十五人になったら、また来て", 1, 10, "111111133")))),
    // The fly's words leave the hero inside the library, far from its entry, and the view as he left it when he
    // comes in again: the girls are looked for all round, and the one who answers is talked to as soon as she is
    // in sight. After a miss she is still by him: another try at once, with the swatter still in hand.
    With(284, MeetNow("すぐ図書室の入口へ", 15, 30, "")),
    With(284, MeetNow("次こそハエを退治しよう", 15, 20, "")),
    // The fly swatted: the girls and the swatter are crossed out.
    Done(284, "ハエを退治できたね", 15),
    Done(511, "ハエを退治できたね", 12),
};

} // namespace

std::vector<NotebookEntry> NotebookEntriesIn(std::string_view text) {
    std::vector<NotebookEntry> found;
    for (const NotebookEntry& entry : kEntries)
        if (text.find(entry.phrase) != std::string_view::npos)
            found.push_back(entry);
    return found;
}

std::vector<std::string_view> NotebookPhrases() {
    std::vector<std::string_view> phrases;
    for (const NotebookEntry& entry : kEntries)
        phrases.push_back(entry.phrase);
    return phrases;
}
