#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace host {

// A text handed between a worker thread and the main thread: always replaced whole, published
// with release and read with acquire, so a reader sees either the old text or the new one.
class AtomicText {
public:
    void Set(std::string text) { m_text.store(std::make_shared<const std::string>(std::move(text)), std::memory_order_release); }
    void Clear() { m_text.store(nullptr, std::memory_order_release); }
    std::string Get() const
    {
        const std::shared_ptr<const std::string> text = m_text.load(std::memory_order_acquire);
        return text ? *text : std::string();
    }
    bool Empty() const { return Get().empty(); }

private:
    std::atomic<std::shared_ptr<const std::string>> m_text;
};

} // namespace host
