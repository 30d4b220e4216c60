/*
 * Drives the banner from two bus messages alone, Save::Failed and Save::Saved.
 */
#include "shell/SaveNotice.h"

#include "common/messages/SaveMessages.h"
#include "engine/bus/MessageBus.h"
#include "engine/scene/Node.h"

namespace Game {

using namespace Corvantis::Messages;

void SaveNotice::Construct(Engine::MessageBus& bus) {
    // Hidden until a first failure, whatever state the banner was built in.
    _banner.SetActive(false);
    Keep(bus.Subscribe<Save::Failed>([this](const Save::Failed&) { _banner.SetActive(true); }));
    Keep(bus.Subscribe<Save::Saved>([this](const Save::Saved&) { _banner.SetActive(false); }));
}

} // namespace Game
