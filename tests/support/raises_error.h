// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// EXPECT_TRUE(RaisesError<EConvertError>([&] { StrToInt(text); }, message)):
// the action must raise an error of that class (or one derived from it) with
// exactly that message; anything else fails with what happened instead.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "platform/rtl/exceptions.h"

namespace test_support {

template <class Error, class Action>
testing::AssertionResult RaisesError(Action&& action, const std::string& message) {
    try {
        action();
    } catch (const Error& error) {
        if (error.Message() == message) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "raised '" << error.Message() << "' instead of '" << message << "'";
    } catch (const std::exception& other) {
        return testing::AssertionFailure()
               << "raised an error of another class: '" << other.what() << "'";
    }
    return testing::AssertionFailure() << "raised nothing; expected '" << message << "'";
}

}  // namespace test_support
