#version 300 es
// The blinking hint over an area waiting for its colour: diagonal stripes, one tile per
// 5 world units through "_MainTex_ST".
uniform mat4 u_ViewProjection;
uniform mat4 u_Model;
uniform vec4 _MainTex_ST;

in vec3 a_Position;
in vec2 a_UV;

out vec2 v_UV;

void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
}
