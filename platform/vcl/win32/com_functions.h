// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The functions of COM and of Active Accessibility that the accessible
// objects use, looked up in their libraries when a client first asks for an
// object: a program that no screen reader reads loads none of the three
// libraries and starts no COM of its own.
#pragma once

#include "platform/vcl/win32/windows_api.h"

// clang-format off
#include <oleacc.h>
// clang-format on

struct TComFunctions {
    decltype(&::CoDisconnectObject) CoDisconnectObject;
    decltype(&::SysAllocString) SysAllocString;
    decltype(&::LresultFromObject) LresultFromObject;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
    decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow;
};

// The functions, with COM started on this thread, the first time; null where
// a library or a function is missing.
const TComFunctions* Com();
