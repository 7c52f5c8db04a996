/*
 * Numbers objects from 1 upward and creates their life tokens.
 */
#include "engine/core/object.h"

namespace tt {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace tt
