#pragma once
// The Ostravel tab's seven poll groups: each a fixed round of register queries, one query a
// tick, with one idle tick before every round.
#include <QString>
#include <QStringList>

#include <array>

namespace OtvPollGroups {

enum Group { Status, SetValues, Monitor, DigOutputs, CaliCS, CaliCM, ComCali, GroupCount };

// Tick intervals in ms, by group.
constexpr std::array<int, GroupCount> intervalsMs{200, 210, 220, 230, 95, 96, 150};

// The queries of a group in round order. The common configuration round asks for the
// CLOGIN register only at the service level; otherwise it asks for CDSV in its place.
QStringList queries(Group group, bool serviceLevel = false);

// One tick of a group at step: steps 1..N name the query sent now; any other step is the
// idle tick and starts the round again. The step moves on; the query is empty when idle.
QString tick(int &step, const QStringList &roundQueries);

} // namespace OtvPollGroups
