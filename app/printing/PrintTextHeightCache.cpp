/*
 * Stores text heights keyed by width and text in 64 mutex-guarded maps picked by the key's hash,
 * and pair results in one guarded map. Find then Keep is not one step: two threads may both
 * measure a text, and emplace keeps the first height stored.
 */
#include "app/printing/PrintTextHeightCache.h"

#include <functional>

void CPrintTextHeightCache::MakeKey(std::string& key, int width, std::string_view text)
{
    // The width's raw bytes open the key, so one text at two widths gives two keys; assign drops
    // the previous key's contents.
    key.assign(reinterpret_cast<const char*>(&width), sizeof width);
    key.append(text);
}

CPrintTextHeightCache::Shard& CPrintTextHeightCache::ShardOf(const std::string& key)
{
    return m_shards[std::hash<std::string>{}(key) % m_shards.size()];
}

bool CPrintTextHeightCache::Find(const std::string& key, int& height)
{
    Shard& shard = ShardOf(key);
    const std::lock_guard<std::mutex> lock(shard.guard);
    const auto found = shard.heights.find(key);
    if (found == shard.heights.end()) {
        return false;
    }
    height = found->second;
    return true;
}

void CPrintTextHeightCache::Keep(const std::string& key, int height)
{
    Shard& shard = ShardOf(key);
    const std::lock_guard<std::mutex> lock(shard.guard);
    shard.heights.emplace(key, height);
}

bool CPrintTextHeightCache::FindPair(std::uint32_t pair, bool& plain)
{
    const std::lock_guard<std::mutex> lock(m_pairGuard);
    const auto found = m_plainPairs.find(pair);
    if (found == m_plainPairs.end()) {
        return false;
    }
    plain = found->second;
    return true;
}

void CPrintTextHeightCache::KeepPair(std::uint32_t pair, bool plain)
{
    const std::lock_guard<std::mutex> lock(m_pairGuard);
    m_plainPairs.emplace(pair, plain);
}
