#pragma once

// What game code needs of the scene layer.

#include "engine/audio/audio_source.h"
#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/widgets.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
