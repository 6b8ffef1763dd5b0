#pragma once
// A small key-value store of settings (integers, floats, strings), kept in a
// readable JSON file. Changes stay in memory until Save().
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace eng {

class PreferenceStore {
public:
    // The file under the data directory that shared() uses.
    static constexpr const char* kFileName = "/prefs.json";
    // A preference file larger than this is treated as damaged.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Loads `filePath` now. A missing file is an empty store; a damaged one is
    // logged as a warning and the store starts empty (the file is replaced at
    // the next Save()).
    explicit PreferenceStore(std::string filePath);

    // The process-wide store in DataDirectory::get() + kFileName. It is loaded
    // again when the data directory has changed since the last call; unsaved
    // changes of the old one are dropped then.
    static PreferenceStore& shared();

    // A value of another type under `key` reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes (safely: the old file survives a failed write).
    // True when the file now holds every value.
    bool Save();

    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    void set(const std::string& key, Value value);

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

} // namespace eng
