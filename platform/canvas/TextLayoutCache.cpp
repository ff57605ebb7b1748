/*
 * Keeps pango layouts under text keys for one Way at a time, evicting with a clock hand over a
 * fixed number of slots. Keep references a layout into a free slot until capacity is reached, then
 * replaces the first slot whose asked flag is clear. m_places maps each key to its slot index, so
 * Find is a hash lookup that sets the flag. A Way unlike the stored one makes Find miss and makes
 * Keep clear everything first. Each slot holds one reference, dropped on eviction, Clear and
 * destruction.
 */
#include "platform/canvas/TextLayoutCache.h"

#include <pango/pangocairo.h>

#include <algorithm>

TextLayoutCache::Way::~Way()
{
    if (options != nullptr) {
        cairo_font_options_destroy(options);
    }
}

// Copies the font options so each Way owns its own and frees them on its own; a null source stays
// null.
TextLayoutCache::Way::Way(const Way& other)
    : resolution(other.resolution), roundedPositions(other.roundedPositions)
{
    std::copy(std::begin(other.matrix), std::end(other.matrix), std::begin(matrix));
    options = other.options != nullptr ? cairo_font_options_copy(other.options) : nullptr;
}

TextLayoutCache::Way& TextLayoutCache::Way::operator=(const Way& other)
{
    if (this != &other) {
        // The old options end up in copy after the swap and are freed when it leaves scope.
        Way copy(other);
        std::swap(options, copy.options);
        std::copy(std::begin(other.matrix), std::end(other.matrix), std::begin(matrix));
        resolution = other.resolution;
        roundedPositions = other.roundedPositions;
    }
    return *this;
}

bool TextLayoutCache::Way::operator==(const Way& other) const
{
    // Null options match only null; two non-null sets compare by content through cairo, so
    // separately copied options still match.
    const bool sameOptions = options == nullptr || other.options == nullptr
                                 ? options == other.options
                                 : cairo_font_options_equal(options, other.options) != 0;
    return sameOptions && std::equal(std::begin(matrix), std::end(matrix), std::begin(other.matrix)) &&
           resolution == other.resolution && roundedPositions == other.roundedPositions;
}

// A capacity of 0 becomes 1, so the eviction loop in Keep has a slot to stop on and the modulo
// never divides by zero.
TextLayoutCache::TextLayoutCache(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 1)) {}

TextLayoutCache::~TextLayoutCache()
{
    Clear();
}

void TextLayoutCache::Clear()
{
    for (Slot& slot : m_slots) {
        g_object_unref(slot.layout);
    }
    m_slots.clear();
    m_places.clear();
    m_hand = 0;
}

PangoLayout* TextLayoutCache::Find(const Way& way, const std::string& key)
{
    // A layout made for another transformation or resolution would draw wrongly, so a Way mismatch
    // is a miss even when the key is present.
    if (!(way == m_way)) {
        return nullptr;
    }
    const auto found = m_places.find(key);
    if (found == m_places.end()) {
        return nullptr;
    }
    Slot& slot = m_slots[found->second];
    slot.asked = true;
    return slot.layout;
}

void TextLayoutCache::Keep(const Way& way, const std::string& key, PangoLayout* layout)
{
    if (!(way == m_way)) {
        Clear();
        m_way = way;
    }
    // For a key already kept, the new layout is not referenced and the old one stays.
    if (m_places.count(key) != 0) {
        return;
    }
    g_object_ref(layout);
    if (m_slots.size() < m_capacity) {
        m_places.emplace(key, m_slots.size());
        m_slots.push_back({key, layout, false});
        return;
    }
    // The hand passes over the layouts asked for since it last came by, and takes the place of
    // the first that was not.
    while (m_slots[m_hand].asked) {
        // Each slot passed is cleared, so the loop stops within one turn; for example with 3 slots
        // asked {true, false, true} and hand 0, slot 0 is cleared, slot 1 is replaced and the hand
        // moves on to 2.
        m_slots[m_hand].asked = false;
        m_hand = (m_hand + 1) % m_slots.size();
    }
    Slot& slot = m_slots[m_hand];
    // The old key is erased before the new one is placed, keeping one map entry per slot.
    m_places.erase(slot.key);
    g_object_unref(slot.layout);
    slot = {key, layout, false};
    m_places.emplace(key, m_hand);
    m_hand = (m_hand + 1) % m_slots.size();
}
