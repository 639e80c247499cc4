#include "platform/link/SharedObject.h"

#include "platform/link/Link.h"

void SharedObject::Dispatch(const RemoteCall& call, const QByteArray& arguments) {
    if (link)
        link->Dispatch(*this, call, arguments);
}
