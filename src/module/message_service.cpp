/*
 * Hands out the service given to setMessageService(), which must outlive its use, or else one
 * shared QtMessageService.
 */
#include "message_service.h"

#include "qt_message_service.h"

namespace pcp::module {

namespace {

MessageService* currentService = nullptr;

} // namespace

MessageService& messages()
{
    static QtMessageService dialogs;
    return currentService ? *currentService : dialogs;
}

void setMessageService(MessageService* service)
{
    currentService = service;
}

} // namespace pcp::module
