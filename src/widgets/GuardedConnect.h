#pragma once

#include "core/Message.h"

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace kelvara {

// An error (a DatabaseError above all) must never leave a slot: Qt's event loops are not made to
// pass exceptions on. Every action of the screens is connected with connectGuarded, which catches
// the error where the click entered and hands it to the one reporting path below.

// The message that reports `error` to the user.
Message errorMessage(const std::exception& error);

// Reports `error` through the installed reporter. Until one is installed, the error is shown
// through the message seam and the program's event loops end with exit code 1.
void reportError(const std::exception& error);

// Makes `reporter` receive the errors from now on (an empty function restores the default) and
// returns the one installed before.
using ErrorReporter = std::function<void(const std::exception&)>;
ErrorReporter installErrorReporter(ErrorReporter reporter);

// Runs `action`; an error it throws goes to reportError instead of to the caller, except a write
// the database refused (DatabaseError::writeRefused), which is only shown.
void runGuarded(const std::function<void()>& action);

namespace detail {

template <typename Call> struct GuardedCall;

template <typename Class, typename... Args> struct GuardedCall<void (Class::*)(Args...)> {
    template <typename Slot> static auto wrap(Class* receiver, Slot slot) {
        return [receiver, slot](Args... args) { runGuarded([&] { (receiver->*slot)(args...); }); };
    }
};

template <typename Class, typename Result, typename... Args>
struct GuardedCall<Result (Class::*)(Args...) const> {
    template <typename Functor> static auto wrap(Functor functor) {
        return [functor = std::move(functor)](Args... args) { runGuarded([&] { functor(args...); }); };
    }
};

} // namespace detail

// connect() for a member slot of `receiver`, guarded.
template <typename Sender, typename Signal, typename Receiver, typename Class, typename... Args>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Class::*slot)(Args...)) {
    static_assert(std::is_base_of_v<Class, Receiver>);
    return QObject::connect(sender, signal, receiver,
                            detail::GuardedCall<void (Class::*)(Args...)>::wrap(receiver, slot));
}

// connect() for a lambda (not mutable) that lives as long as `context`, guarded.
template <typename Sender, typename Signal, typename Functor>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       Functor functor) {
    return QObject::connect(sender, signal, context,
                            detail::GuardedCall<decltype(&Functor::operator())>::wrap(std::move(functor)));
}

} // namespace kelvara
