// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The run-time library's error classes. Every failure that reaches the user is
// one of these: the window layer reports them in the error box, the command-line
// calculator on standard error.
#pragma once

#include <exception>
#include <functional>
#include <string>

class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// A failed text-to-number conversion; the message quotes the whole text.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// Faults that the processor reports.
class EExternal : public Exception {
  public:
    using Exception::Exception;
};

class EMathError : public EExternal {
  public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Never raised: underflow is masked and yields a subnormal or 0.
class EUnderflow : public EMathError {
  public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

class EOutOfMemory : public Exception {
  public:
    EOutOfMemory() : Exception("Out of memory") {}
};

// The silent error: error reports skip it.
class EAbort : public Exception {
  public:
    EAbort() : Exception("Operation aborted") {}
};

// The text an error report shows: the message with a full stop appended when
// its last character (compared as an unsigned byte, so any byte of a UTF-8
// sequence counts as greater) is greater than the full stop.
std::string ReportText(const std::string& message);

// Hands the error being handled to report as one of these classes; call it
// inside a catch block. An Exception passes as it is, std::bad_alloc as
// EOutOfMemory, another std::exception as an Exception with its text, and
// anything else as "Unknown error".
void WithCurrentError(const std::function<void(const Exception&)>& report);
