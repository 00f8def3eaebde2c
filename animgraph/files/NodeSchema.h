#pragma once
// The node kinds as an editor needs to know them: for each kind its title and its persisted fields in
// the order graph files hold them, each with the type of input that edits it, and a node of the kind
// with default values; beside them the names a field may take (eases, callback actions, haptic
// presets). Kinetra Studio builds its field editor and its "add node" menu from it, so a field
// added to a kind's VisitFields shows up there without a change to the studio.
//
//     {"kinds": [{"kind": "DelayNode", "title": "Delay", "fields": [
//         {"field": "nodeName", "type": "text"},
//         {"field": "nodePosition", "type": "vector", "size": 2},
//         {"field": "enterPort", "type": "port", "portName": "Enter", "capacity": "Multi",
//          "direction": "output", "main": true},
//         {"field": "duration", "type": "number", "section": "Settings"}, ...],
//        "node": {"kind": "DelayNode", "nodeName": "Delay", ...}}, ...],
//      "eases": ["Linear", ...],
//      "actions": [{"action": "SendMessage", "fields": ["path", "message"]}, ...],
//      "hapticPresets": ["Warning", "LightImpact"]}
//
// Field types: "text", "texts" (a list of text), "actions" (callback actions), "bool", "int" (a whole
// number), "number", "vector" (`size` numbers), "color" (four numbers from 0 to 1), "ease", "choice"
// (one of `names`), "port" (its declared name and capacity; an output's links are followed at run
// time) and "target" (an object's path and the `component` the kind animates). A field after a
// section header carries it in "section".

#include <nlohmann/json_fwd.hpp>

namespace Kinetra::Files {

nlohmann::ordered_json NodeKindSchema();

} // namespace Kinetra::Files
