#pragma once
// The saved keys that data files decide, so that renaming an identifier in a file does not silently hide
// what the player saved under the old one.
//
// An asset builds its key from parts its kind fixes (a prefix, a suffix, often with the asset's own name in
// them) around an identifier its file names: a wallet reads "CurrentWalletValue" + walletID. Each asset
// claims its key where it reads its value. A claimed key the store does not hold, beside keys of the same
// shape (same prefix and suffix) that nothing claims, most likely means the identifier was renamed and
// the player's value waits under its old key: Check() warns once, naming the file, the new key and the
// old ones. Nothing is written or moved; the old value stays where it is.
//
// The runtime calls Check() when something new was claimed, at the end of each frame, so that
// every asset a scene sets up as it wakes has claimed its key before any is judged.

#include "engine/EngineFwd.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SavedKeyShape {
    std::string prefix;
    std::string identifier;
    std::string suffix;

    std::string Key() const { return prefix + identifier + suffix; }
};

class SavedKeyClaims {
public:
    // `source` names the asset in the warning (its file). A key claimed again is the same claim.
    void Claim(std::string_view source, const SavedKeyShape& shape, const ISaveStore& store);
    bool HasUnchecked() const { return !_unchecked.empty(); }
    // Warns of each key claimed since the last call that the store lacks while it holds unclaimed keys of
    // the same shape.
    void Check(const ISaveStore& store);

private:
    struct Claimed {
        std::string source;
        SavedKeyShape shape;
    };

    std::map<std::string, Claimed, std::less<>> _claims;
    // New keys (absent when claimed) not yet checked.
    std::vector<std::string> _unchecked;
};

} // namespace Engine
