#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo_font_options cairo_font_options_t;

// Texts laid out for drawing, kept for a run of pages that draws the same texts again and again
// (a list's names in row after row, its headings on every page): a text in one font and one box
// is laid out once and drawn from that layout each time it comes back. The layouts belong to
// the way text is laid out on one kind of surface (its font options, transformation and
// resolution); text laid out another way starts the cache afresh. Texts met once give their
// places to others first. A cache is used by one thread at a time.
class TextLayoutCache
{
  public:
    explicit TextLayoutCache(std::size_t capacity = 2048);
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // How text is laid out: the context's transformation, font options, resolution and whether
    // glyphs sit on whole units. Layouts are drawn as they were made only for the same way.
    struct Way
    {
        double matrix[6] = {1, 0, 0, 1, 0, 0};
        cairo_font_options_t* options = nullptr; // owned
        double resolution = 0;
        bool roundedPositions = true;

        Way() = default;
        ~Way();
        Way(const Way& other);
        Way& operator=(const Way& other);
        bool operator==(const Way& other) const;
    };

    // The layout kept for the key when text is laid out that way, or null; a layout found
    // stays until it has not been asked for in a whole round of the cache.
    PangoLayout* Find(const Way& way, const std::string& key);
    // Keeps the layout (the cache takes a reference of its own) for the key.
    void Keep(const Way& way, const std::string& key, PangoLayout* layout);

  private:
    struct Slot
    {
        std::string key;
        PangoLayout* layout = nullptr;
        bool asked = false;
    };
    void Clear();

    std::size_t m_capacity;
    Way m_way;
    std::vector<Slot> m_slots;
    std::unordered_map<std::string, std::size_t> m_places;
    std::size_t m_hand = 0;
};
