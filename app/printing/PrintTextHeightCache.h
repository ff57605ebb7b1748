#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

// Heights of texts laid out at widths, shared by the threads that measure one print job's rows:
// a list holds the same texts in many rows, and each is laid out once for the whole job. Beside
// them, which pairs of characters are as wide together as apart.
class CPrintTextHeightCache
{
  public:
    // False when the text was not measured at that width yet.
    bool Find(const std::string& key, int& height);
    void Keep(const std::string& key, int height);

    // The key of a text at a width.
    static void MakeKey(std::string& key, int width, std::string_view text);

    // False when the pair (the two character codes, the first in the high half) was not measured
    // yet.
    bool FindPair(std::uint32_t pair, bool& plain);
    void KeepPair(std::uint32_t pair, bool plain);

  private:
    struct Shard
    {
        std::mutex guard;
        std::unordered_map<std::string, int> heights;
    };
    Shard& ShardOf(const std::string& key);

    // Threads meet on a shard only when their texts hash alike.
    std::array<Shard, 64> m_shards;
    std::mutex m_pairGuard;
    std::unordered_map<std::uint32_t, bool> m_plainPairs;
};
