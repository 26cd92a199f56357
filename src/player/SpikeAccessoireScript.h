#pragma once
// Marks a spike's decoration; it has no behaviour.
#include "platform/core/Behaviour.h"

class SpikeAccessoireScript : public engine::Behaviour<SpikeAccessoireScript> {};
