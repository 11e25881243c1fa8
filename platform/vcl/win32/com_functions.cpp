// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/win32/com_functions.h"

#include <optional>

#include "platform/vcl/win32/fpu_control_word.h"

namespace {

template <class Function>
bool Find(HMODULE library, const char* name, Function& function) {
    // Through void (*)(), which a function pointer may be cast to and from.
    function = library ? reinterpret_cast<Function>(
                             reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
                       : nullptr;
    return function;
}

std::optional<TComFunctions> Load() {
    // The libraries, like a window's, may change the x87 control word.
    TControlWordKeeper keeper;
    HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    TComFunctions functions{};
    decltype(&::CoInitializeEx) initialize = nullptr;
    if (!Find(ole32, "CoInitializeEx", initialize) ||
        !Find(ole32, "CoDisconnectObject", functions.CoDisconnectObject) ||
        !Find(oleaut32, "SysAllocString", functions.SysAllocString) ||
        !Find(oleacc, "LresultFromObject", functions.LresultFromObject) ||
        !Find(oleacc, "CreateStdAccessibleObject", functions.CreateStdAccessibleObject) ||
        !Find(oleacc, "AccessibleObjectFromWindow", functions.AccessibleObjectFromWindow)) {
        return std::nullopt;
    }
    // S_FALSE: COM was started already on this thread; RPC_E_CHANGED_MODE:
    // in another model, which serves as well.
    initialize(nullptr, COINIT_APARTMENTTHREADED);
    return functions;
}

}  // namespace

const TComFunctions* Com() {
    static const std::optional<TComFunctions> functions = Load();
    return functions ? &*functions : nullptr;
}
