/*
 * Sends the inherited rubbing progress to MoitureFoam and ends the action instead of spawning
 * another tool.
 */
#include "features/cleansing/hand_moiture.h"

#include "core/events/rx_manager.h"

namespace rp {

void HandMoiture::Foam() { RxManager::MoitureFoam().Publish(currentFoamAlpha); }

void HandMoiture::DoneAction() { RxManager::DoneActionMakeUp().Publish(true); }

}  // namespace rp
