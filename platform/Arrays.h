/*
 * Provides a growable, int-indexed array over one std::vector, with framework-style operations and
 * typed array classes built on it. Every operation reads or changes the single protected vector,
 * and indices are not checked. CObject gives the program's objects a virtual destructor.
 */
#pragma once

#include "platform/CString.h"

#include <algorithm>
#include <vector>

// Base of the program's own objects, so that owning arrays can delete what they hold through a
// virtual destructor.
class CObject
{
  public:
    virtual ~CObject() = default;
};

// A growable array with the framework's operations. Indices are ints; access is unchecked, as
// callers check their indices against GetSize().
template <class T> class CArray
{
  public:
    virtual ~CArray() = default;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    // growBy is ignored. A negative size empties the array, so SetSize(-3) leaves it empty. New
    // elements are value-initialized by resize: 0 for the integer arrays and nullptr for the
    // pointer arrays.
    void SetSize(int size, int growBy = -1)
    {
        (void)growBy;
        m_items.resize(size > 0 ? size : 0);
    }

    const T& GetAt(int index) const { return m_items[index]; }
    T& ElementAt(int index) { return m_items[index]; }
    void SetAt(int index, const T& value) { m_items[index] = value; }
    // Grows only as far as needed: on a 3-element array, index 5 makes the size 6,
    // value-initializes positions 3 and 4, then stores the value at 5.
    void SetAtGrow(int index, const T& value)
    {
        if (index >= GetSize()) {
            SetSize(index + 1);
        }
        m_items[index] = value;
    }
    const T& operator[](int index) const { return m_items[index]; }
    T& operator[](int index) { return m_items[index]; }
    T* GetData() { return m_items.data(); }
    const T* GetData() const { return m_items.data(); }

    // Returns the new element's index, which is the size after the push less one.
    int Add(const T& value)
    {
        m_items.push_back(value);
        return GetUpperBound();
    }
    // Returns the old size, which is the index of the first appended element: 4 items plus 3 gives
    // 4, with the new items at 4 to 6. An empty other adds nothing and still returns the size.
    int Append(const CArray& other)
    {
        int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) { m_items = other.m_items; }
    // An index past the end first pads with value-initialized elements: index 7 on 5 items pads to
    // 7, then inserts count copies at 7.
    void InsertAt(int index, const T& value, int count = 1)
    {
        if (index > GetSize()) {
            SetSize(index);
        }
        m_items.insert(m_items.begin() + index, count, value);
    }
    void RemoveAt(int index, int count = 1)
    {
        // Erases count elements starting at index, so index + count must not exceed GetSize().
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    void RemoveAll() { m_items.clear(); }
    void FreeExtra() { m_items.shrink_to_fit(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

  protected:
    std::vector<T> m_items;
};

class CStringArray : public CArray<CString>
{
};

class CUIntArray : public CArray<unsigned int>
{
};

class CDWordArray : public CArray<unsigned long>
{
};

class CWordArray : public CArray<unsigned short>
{
};

class CByteArray : public CArray<unsigned char>
{
};

class CPtrArray : public CArray<void*>
{
};

// Holds raw pointers only: RemoveAll and the destructor drop them without deleting what they point
// to.
class CObArray : public CArray<CObject*>
{
};
