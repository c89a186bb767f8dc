#pragma once
// A key-value settings list kept in a JSON file, {"playerPrefs":[{"key":"a","value":"1"}]}. Every value
// is held as text; the typed getters parse it and fall back to the caller's default. The list lives in
// memory until Save, which replaces the file atomically (a crash mid-write keeps the old file whole).
//
// Numbers are written and read without regard to the process locale.

#include <filesystem>
#include <string>
#include <vector>

class JsonPlayerPrefs {
  public:
    class PlayerPref {
      public:
        std::string key;
        std::string value;
    };

    std::vector<PlayerPref> playerPrefs;
    std::string savePath;

    // Reads the file when one exists at the path. A file that cannot be read or is not such a list throws
    // std::runtime_error; a list that is absent or null reads as empty.
    explicit JsonPlayerPrefs(std::string path);

    // ---- reading (the first entry with exactly this key) ----------------------------------------------
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;

    // ---- writing (in memory until Save) ----------------------------------------------------------------
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    // Replaces the first entry's value, or appends a new entry.
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);  // every entry with that key
    void DeleteAll();

    // Writes the list (creating the folder); false, with a log line, when the file could not be written.
    bool Save() const;

  private:
    const PlayerPref* find(const std::string& key) const;
};
