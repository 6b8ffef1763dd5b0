/*
 * Keeps typed preferences in a map that is filled from a JSON file on construction and written
 * back as a whole by Save(). The setters and deletions change only the map and raise dirty_, which
 * tells Save() whether there is anything to write. The JSON number form carries the type: 3 loads
 * as an int and 3.0 as a float, and the getters do not convert between them.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/WholeFile.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace eng {

using nlohmann::json;

namespace {

// Unsigned values are tested first because is_number_integer() is true for them too, and reading a
// large one as int64 would wrap: 18446744073709551615 would become -1 and seem to fit.
bool fitsInt(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const std::int64_t v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

} // namespace

PreferenceStore::PreferenceStore(std::string filePath) : path_(std::move(filePath)) { load(); }

// When the path changes the old store is destroyed, so a reference from an earlier call must not
// be kept across a change of data directory.
PreferenceStore& PreferenceStore::shared() {
    static std::unique_ptr<PreferenceStore> store;
    const std::string path = DataDirectory::get() + kFileName;
    if (!store || store->path() != path) store = std::make_unique<PreferenceStore>(path);
    return *store;
}

void PreferenceStore::load() {
    const FileReadResult file = WholeFile::read(path_, kMaxFileBytes);
    const std::string damaged = "Preference file damaged in " + path_ + ": ";
    switch (file.status) {
    case FileReadStatus::NotFound:
        return;
    case FileReadStatus::TooLarge:
        Log::warning(damaged + "larger than " + std::to_string(kMaxFileBytes) + " bytes; starting empty.");
        return;
    case FileReadStatus::Failed:
        Log::warning(damaged + file.error + "; starting empty.");
        return;
    case FileReadStatus::Ok:
        break;
    }

    // With exceptions off, a syntax error yields a discarded value instead of a throw, so it has
    // to be tested before the entries are walked.
    const json root = json::parse(file.bytes.begin(), file.bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        Log::warning(damaged + (root.is_discarded() ? "not JSON" : "not a JSON object") + "; starting empty.");
        return;
    }
    // Booleans, null, arrays, objects and integers outside the int range are skipped one by one;
    // the other entries still load. Save() writes only what is in values_, so a skipped entry is
    // gone from the file after the next write.
    for (const auto& [key, value] : root.items()) {
        if (value.is_number_float()) {
            values_[key] = static_cast<float>(value.get<double>());
        } else if (fitsInt(value)) {
            values_[key] = value.get<int>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            Log::warning("Preference file " + path_ + ": entry \"" + key + "\" ignored (unsupported value).");
        }
    }
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) { set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { set(key, value); }

// Marks the store as changed even when the new value equals the old one. The key takes the new
// value's type, whatever it held before.
void PreferenceStore::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it causes no write.
    if (values_.erase(key) > 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    // Has to be tested before clear(), which would make the map look empty in any case.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    json root = json::object();
    for (const auto& [key, value] : values_)
        std::visit([&root, &key = key](const auto& v) { root[key] = v; }, value);
    // Strings set by the game may hold invalid UTF-8; replace rather than throw.
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    // dirty_ stays set after a failed write, so a later Save() tries again.
    if (!WholeFile::writeSafely(path_, text)) return false;
    dirty_ = false;
    return true;
}

} // namespace eng
