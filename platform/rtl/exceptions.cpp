// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/exceptions.h"

#include <new>

std::string ReportText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

void WithCurrentError(const std::function<void(const Exception&)>& report) {
    try {
        throw;
    } catch (const Exception& error) {
        report(error);
    } catch (const std::bad_alloc&) {
        report(EOutOfMemory());
    } catch (const std::exception& error) {
        report(Exception(error.what()));
    } catch (...) {
        report(Exception("Unknown error"));
    }
}
