/*
 * Ignores requests to open a store page; a close is logged.
 */
#include "services/AppstoreHandler.h"

#include "platform/core/Log.h"

void AppstoreHandler::openAppInStore(const std::string&) {}

void AppstoreHandler::appstoreClosed() {
    engine::Log::info("AppstoreHandler:: Appstore closed.");
}
