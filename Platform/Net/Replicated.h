#pragma once

#include "Platform/Net/Codec.h"
#include "Platform/Net/SharedComponent.h"

#include <functional>

namespace net {

enum class WrittenBy { Host, Owner };

/// What the session needs of a Replicated<T>.
class ReplicatedValue {
public:
    explicit ReplicatedValue(WrittenBy writer) : writer_(writer) {}
    virtual ~ReplicatedValue() = default;

protected:
    /// Throws std::logic_error if this device may not write the value.
    void expectWriteRight() const;
    void markUnsent() { unsent_ = true; }
    void runHandler(const std::function<void()>& handler) const;

private:
    friend class Session;
    friend class SharedComponent;

    virtual void writeTo(core::ByteWriter& out) const = 0;
    virtual void readInitial(core::ByteReader& in) = 0;
    virtual void readChange(core::ByteReader& in) = 0;

    WrittenBy writer_;
    std::string name_;
    SharedComponent* component_ = nullptr;
    bool unsent_ = false;
};

/// A value that every device of the room reads and one writes. Several writes between two network updates
/// reach the others as one change. A device that comes in later gets the value without a change.
template <class T>
class Replicated : public ReplicatedValue {
public:
    using Handler = std::function<void(const T& previousValue, const T& newValue)>;
    using ReplicatedValue::ReplicatedValue;

    const T& get() const { return value_; }

    /// A different value runs this device's handler at once; an equal one does nothing.
    void set(const T& value)
    {
        expectWriteRight();
        if (value != value_)
            markUnsent();
        change(value);
    }

    /// Replaces the handler.
    void onChange(Handler handler) { handler_ = std::move(handler); }

private:
    void change(const T& value)
    {
        const T previous = std::exchange(value_, value);
        if (handler_ && previous != value)
            runHandler([&] { handler_(previous, value); });
    }

    void writeTo(core::ByteWriter& out) const override { encode(out, value_); }
    void readInitial(core::ByteReader& in) override { decode(in, value_); }
    void readChange(core::ByteReader& in) override
    {
        T value{};
        decode(in, value);
        in.expectEnd();
        change(value);
    }

    T value_{};
    Handler handler_;
};

} // namespace net
