#pragma once
// Base of every asset loaded by name from a JSON data file through Resources.
//
// A derived asset declares the "type" its files carry and reads its fields in Read:
//
//     class VantorSettings : public DataAsset {
//     public:
//         static constexpr std::string_view AssetType = "VantorSettings";
//         const std::string& GameName() const { return _gameName; }
//     protected:
//         void Read(const AssetReader& reader) override { _gameName = reader.String("gameName", _gameName); }
//     private:
//         std::string _gameName = "Untitled";
//     };
//
// Read runs once on a default-constructed object, so fields the file omits keep their C++ defaults.
// Name() is already set when Read runs. Assets are owned by Resources and never copied.

#include "engine/assets/AssetReader.h"

#include <string>
#include <utility>

namespace Engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    // The file name without ".json", or the name an asset made in code was given.
    const std::string& Name() const { return _name; }
    // What messages about the asset name it by: the file it was read from, or its name when made in code.
    const std::string& Source() const { return _file.empty() ? _name : _file; }

protected:
    DataAsset() = default;
    // For assets made in code rather than loaded from a file.
    explicit DataAsset(std::string name) : _name(std::move(name)) {}

    // Throws AssetError (directly or through the reader) when the file cannot make a valid asset.
    virtual void Read(const AssetReader& reader) = 0;

private:
    friend class Resources;
    std::string _name;
    std::string _file;
};

} // namespace Engine
