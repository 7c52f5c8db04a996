#version 300 es
// Paints brush stamps into a render texture: a world position p lands at texture position
// (p - centre) / size + 0.5, with "_CenterSize" = (centre.x, centre.y, size.x, size.y).
uniform mat4 u_Model;
uniform vec4 _CenterSize;

in vec3 a_Position;
in vec2 a_UV;

out vec2 v_UV;

void main() {
    vec2 world = (u_Model * vec4(a_Position, 1.0)).xy;
    vec2 texturePosition = (world - _CenterSize.xy) / _CenterSize.zw;  // -0.5 .. 0.5 over the texture
    v_UV = a_UV;
    gl_Position = vec4(texturePosition * 2.0, 0.0, 1.0);
}
