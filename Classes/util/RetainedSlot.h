#pragma once
// A member that holds a retained reference: the new value is retained before the old one is
// released, so giving a slot the object it already holds never frees it.

template <class T>
void replaceRetained(T*& slot, T* value)
{
    if (slot == value)
        return;
    if (value)
        value->retain();
    if (slot)
        slot->release();
    slot = value;
}

// A member that owns one retained reference: it lets go when replaced and when destroyed, so a
// constructor that fails half-way releases what it already holds.
template <class T>
class RetainedRef {
public:
    RetainedRef() = default;
    RetainedRef(const RetainedRef&) = delete;
    RetainedRef& operator=(const RetainedRef&) = delete;
    ~RetainedRef() { reset(nullptr); }
    void reset(T* object) { replaceRetained(m_object, object); }
    T* get() const { return m_object; }

private:
    T* m_object = nullptr;
};
