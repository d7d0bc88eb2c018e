#include "world/scenemap/lf_scene_handle.h"

#include "core/single_instance.h"

namespace xv {

TLF_SceneHandle* SceneMap() { return GlobalInstance<TLF_SceneHandle>::Get(); }
TLF_SceneHandle& CreateSceneMap() { return GlobalInstance<TLF_SceneHandle>::Create(); }
void DestroySceneMap() { GlobalInstance<TLF_SceneHandle>::Destroy(); }

}  // namespace xv
